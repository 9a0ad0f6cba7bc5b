/*
 * Checks how the dialog copes with resources that are absent, cut short or malformed. The tests
 * take the originals from the program's image, put altered bytes in their place with
 * replace_resource and then start a dialog. A bad template or bad initial data makes DoModal
 * return -1, while a bad icon only leaves the window without one.
 */
#include "dialog_fixture.h"

using Resources = DialogTest;

namespace {

Bytes original(ResourceType type, WORD number)
{
    return FindResource(GetProgramInstance(), type, number).value();
}

Bytes bytes_of(std::span<const WORD> words)
{
    return {reinterpret_cast<const BYTE*>(words.data()), words.size_bytes()};
}

} // namespace

TEST_F(Resources, LookUpInACutFileFindsTheWholeResourceOrNothing)
{
    const Bytes file = GetProgramInstance();
    const Bytes wanted = original(RT_DLGINIT, 102);
    EXPECT_EQ(wanted.size(), 122);
    // The result points into the file, so it must be found exactly when the cut lies at or beyond
    // its last byte, and a partial one must not be returned.
    for (std::size_t size = 0; size <= file.size(); ++size) {
        const auto found = FindResource(file.first(size), RT_DLGINIT, 102);
        ASSERT_EQ(found.has_value(), file.data() + size >= wanted.data() + wanted.size()) << size;
    }
    EXPECT_FALSE(FindResource(file, RT_DIALOG, 103));
}

TEST_F(Resources, DialogFailsIfItsTemplateOrInitialDataIsCutAnywhere)
{
    for (const ResourceType type : {RT_DIALOG, RT_DLGINIT}) {
        const Bytes whole = original(type, 102);
        // Stops short of the full size, with which the dialog would open and DoModal would wait.
        for (std::size_t size = 0; size < whole.size(); ++size) {
            replace_resource(type, 102, whole.first(size));
            ASSERT_EQ(CTolvaneDlg(nullptr).DoModal(), -1) << type << " cut at " << size;
        }
    }
}

TEST_F(Resources, DialogFailsIfAnItemIsRefused)
{
    // A record is the control's number, a message, the data's size in bytes as two words, low word
    // first, and the data; a 0 in place of a number ends the list. In the unterminated one, the 4
    // bytes hold a and b with no closing zero.
    const WORD for_an_edit_field[] = {1003, 0x0403, 4, 0, 'a', 0, 0};
    const WORD for_a_list_box[] = {1012, 0x0401, 4, 0, 'a', 0, 0};
    const WORD unterminated[] = {1012, 0x0403, 4, 0, 'a', 'b', 0};
    for (const auto& data :
         {bytes_of(for_an_edit_field), bytes_of(for_a_list_box), bytes_of(unterminated)}) {
        replace_resource(RT_DLGINIT, 102, data);
        EXPECT_EQ(CTolvaneDlg(nullptr).DoModal(), -1);
    }
}

TEST_F(Resources, InitialDataIsOptionalIsSortedAndMayHoldOtherMessages)
{
    replace_resource(RT_DLGINIT, 102, std::nullopt);
    run([&] { EXPECT_EQ(port_names(), ""); });

    // The unknown message 0x0999 is skipped by its size. Sorting ignores case: by character code,
    // B would come before a.
    const WORD data[] = {1012, 0x0403, 4, 0, 'c', 0, //
                         1012, 0x0999, 2, 0, 'x',    //
                         1012, 0x0143, 4, 0, 'a', 0, //
                         1012, 0x0403, 4, 0, 'B', 0, 0};
    replace_resource(RT_DLGINIT, 102, bytes_of(data));
    run([&] {
        EXPECT_EQ(port_names(), "a B c");
        EXPECT_EQ(text_of(port_field), "");
    });
}

TEST_F(Resources, DialogRunsWithoutItsIcon)
{
    const auto expect_no_icon = [this](ResourceType type, WORD number, std::optional<Bytes> data) {
        replace_resource(type, number, data);
        run([&] { EXPECT_TRUE(window->windowIcon().isNull()); });
    };
    expect_no_icon(RT_GROUP_ICON, 128, std::nullopt);
    expect_no_icon(RT_GROUP_ICON, 128, original(RT_GROUP_ICON, 128).first(30));
    expect_no_icon(RT_ICON, 2, original(RT_ICON, 2).first(150));
}
