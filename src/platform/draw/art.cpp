/*
 * Finds how large drawings are, and fills textures from the file that suits each. `size` reads no
 * more than the start of a full-size file and keeps the answer; `order` uses it to choose a folder
 * and only notes the wish. `deliver` then decodes the pictures on the crew's threads, so an
 * ordered texture must stay where it is until then. Names that fail in `size` or in `deliver`
 * gather in one list, which `deliver` reports at its end.
 */
#include "platform/draw/art.hpp"

#include <utility>

#include "platform/file_contents.hpp"

namespace bingo::platform {
namespace {

constexpr std::size_t headerBytes = 24;

// Fills the texture even if the file is missing, broken or too small, then with a new bitmap of
// the texture's size. It runs on several threads at once, and so touches nothing but its own
// texture.
bool fillFromFile(Texture& texture, const std::filesystem::path& file) {
    const PixelRect size = texture.whole();
    std::shared_ptr<const Bitmap> bitmap = decodePicture(contentsOf(file).value_or(""));
    const bool usable = bitmap && bitmap->width >= size.right && bitmap->height >= size.bottom;
    if (!usable) {
        bitmap = std::make_shared<Bitmap>(size.right, size.bottom);
    } else if (bitmap->width > size.right || bitmap->height > size.bottom) {
        bitmap = std::make_shared<Bitmap>(reduced(*bitmap, size.right, size.bottom));
    }
    texture.fill(std::move(bitmap));
    return usable;
}

}  // namespace

// A failure is kept as well, as a zero size, so that asking again neither reads the file nor notes
// the name once more.
PictureSize ArtFolder::size(const std::string& name) {
    const auto [entry, isNew] = sizes_.try_emplace(name);
    if (isNew) {
        const std::string header = contentsOf(assets_ / "art" / (name + ".png"), headerBytes).value_or("");
        entry->second = pictureSize(header).value_or(PictureSize{});
        if (entry->second.width == 0) unreadable_.push_back(name);
    }
    return entry->second;
}

void ArtFolder::order(const std::string& name, Texture& texture) {
    const PictureSize full = size(name);
    const PixelRect wanted = texture.whole();
    const auto fitsIn = [&](int width, int height) { return wanted.right <= width && wanted.bottom <= height; };
    // For a drawing of 101 by 60, the half size is 51 by 30, rounded up. A texture of 51 by 30 is
    // read from the half size, one of 80 by 40 from the full size and one of 150 by 90 from the
    // double size.
    const char* folder = "art@2x";
    if (fitsIn(full.width, full.height))
        folder = fitsIn((full.width + 1) / 2, (full.height + 1) / 2) ? "art@0.5x" : "art";
    orders_.push_back({name, assets_ / folder / (name + ".png"), &texture});
}

void ArtFolder::deliver(Crew& crew, Console& console) {
    std::vector<Order> orders = std::exchange(orders_, {});
    // The largest first, so that no thread is left with it at the end.
    std::ranges::sort(orders, std::greater(), [](const Order& order) { return order.texture->bytes(); });
    crew.share(orders.size(),
               [&](std::size_t i) { orders[i].failed = !fillFromFile(*orders[i].texture, orders[i].file); });
    // All jobs have ended here, so the shared map and list are changed by this thread alone.
    for (const Order& order : orders) {
        if (!order.failed) continue;
        sizes_[order.name] = {};
        unreadable_.push_back(order.name);
    }
    for (const std::string& name : std::exchange(unreadable_, {})) console.failure("cannot read the art " + name);
}

}  // namespace bingo::platform
