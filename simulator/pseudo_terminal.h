#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

// Owns a file descriptor. Given the result of a call that failed, it throws std::system_error.
class Descriptor {
public:
    Descriptor(int descriptor, const char* purpose);
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();

    int get() const { return descriptor_; }

private:
    int descriptor_;
};

// The module's end of a serial line, whose other end clients open through a symbolic link. The link
// exists for as long as this object does. Failures throw std::system_error.
class PseudoTerminal {
public:
    // Fails if there is a file of the link's name already.
    explicit PseudoTerminal(std::filesystem::path link);
    ~PseudoTerminal();

    // For poll(): readable when a client has sent something.
    int descriptor() const { return module_end_.get(); }

    // Neither waits. As on a wire, bytes that nobody makes room for are lost.
    std::vector<std::uint8_t> receive();
    void send(std::span<const std::uint8_t> bytes);

private:
    std::filesystem::path link_;
    Descriptor module_end_;
    std::filesystem::path device_;
    Descriptor client_end_; // held open, or the line would hang up whenever a client left
};
