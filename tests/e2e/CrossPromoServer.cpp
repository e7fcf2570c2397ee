// Serves a cross-promotion document and its pictures on the loopback interface for the
// end-to-end runs: 3 banners and 2 popups, one popup picture with a name that tries to climb out
// of the picture folder. Writes the base address and the document it serves into OUT_DIR
// ("base.txt", "served.json") and serves until its standard input closes.
// usage: crosspromo_server OUT_DIR PICTURE_DIR
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "support/LoopbackHttpServer.h"

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: crosspromo_server OUT_DIR PICTURE_DIR\n";
        return 2;
    }
    const std::string out = argv[1], pictures = argv[2];
    platform::test::HttpRoutes pictureRoutes;
    for (const char* name : {"teddy_bear", "camera", "house", "gift"})
        pictureRoutes["/pictures/" + std::string(name) + ".png"] = {
            .body = ReadAll(pictures + "/" + name + ".png")};
    pictureRoutes["/pictures/camera.png?raw=1"] = pictureRoutes["/pictures/camera.png"];
    pictureRoutes["/pictures/..%2F..%2Fevil.png"] = {.body = ReadAll(pictures + "/locked.png")};
    platform::test::LoopbackHttpServer pictureServer(pictureRoutes);
    const std::string at = pictureServer.Base() + "/pictures/";
    const nlohmann::json document = {
        {"banners",
         {{{"img", at + "teddy_bear.png"}, {"url", "https://posyvale.example/games/teddy"}},
          {{"img", at + "camera.png?raw=1"}, {"url", "https://posyvale.example/games/camera"}},
          {{"img", at + "house.png"}, {"url", "https://posyvale.example/games/house"}}}},
        {"popups",
         {{{"img", at + "gift.png"}, {"url", "https://posyvale.example/games/gift"}},
          {{"img", at + "..%2F..%2Fevil.png"}, {"url", "https://posyvale.example/games/evil"}}}}};
    const std::string served = document.dump();
    platform::test::LoopbackHttpServer documentServer({{"/crosspromo.json", {.body = served}}});
    if (!pictureServer.Ok() || !documentServer.Ok()) return 1;
    std::ofstream(out + "/served.json") << served;
    std::ofstream(out + "/base.txt") << documentServer.Base() << "\n";
    std::string line;
    while (std::getline(std::cin, line)) {
    }
    return 0;
}
