#include "Platform/LoginItem.h"

#include "Platform/AtomicFile.h"
#include "Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

namespace aerlo {
namespace {

TEST(XdgAutostartLoginItem, RegistersAndUnregistersItsEntry) {
    testing::TemporaryDirectory home;
    XdgAutostartLoginItem item(home / "autostart/com.mellorin.aerlo.desktop", "/opt/Aerlo $HOME/bin \"x\"");
    EXPECT_FALSE(item.isEnabled());

    item.registerItem();
    EXPECT_TRUE(item.isEnabled());
    auto text = readFile(item.entry());
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("Exec=\"/opt/Aerlo \\$HOME/bin \\\"x\\\"\"\n"), std::string::npos) << *text;

    item.unregisterItem();
    EXPECT_FALSE(item.isEnabled());
    item.unregisterItem(); // already gone: nothing to do
}

TEST(XdgAutostartLoginItem, ReportsAFolderItCannotWrite) {
    testing::TemporaryDirectory home;
    writeFileAtomically(home / "autostart", "a file where the folder should be");
    XdgAutostartLoginItem item(home / "autostart/com.mellorin.aerlo.desktop", "/opt/Aerlo");
    EXPECT_THROW(item.registerItem(), std::runtime_error);
    EXPECT_FALSE(item.isEnabled());
}

} // namespace
} // namespace aerlo
