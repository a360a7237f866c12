#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/SharedEnums.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/soccer/hub/D_VisualConfig.h"

namespace engine {
class SpriteRenderer;
class Image;
}  // namespace engine
namespace Pelican {
struct DataTextureSkin;
}

namespace Pelican::VintorSoccer {

// One part of the character that shows a skin: a scene sprite or, for a character drawn in the UI, an image.
struct SkinPart {
    engine::Ref<engine::SpriteRenderer> sprite;
    engine::Ref<engine::Image> image;
    void Show(const std::string& skinName);
    void Tint(engine::Color color);
    bool IsSet() const { return sprite || image; }
};

// Puts a character's look together from named skins: the base body (tagModel) plus one skin per cosmetic
// slot of the equipped (or previewed) items, the hair tinted with the saved palette colour when the hair
// allows it. The combined skin of the last refresh is kept as "mix-skin" with its skin names.
class Baller_SkinChanger : public engine::Component {
public:
    bool isUi = false;
    const D_VisualConfig* visualConfig = &D_VisualConfig::Default();
    const Pelican::DataTextureSkin* dataTextureSkin = nullptr;
    std::string tagModel = "char/char";
    // The character's parts by name (the base body under tagModel, the slots under their keys).
    std::map<std::string, SkinPart> parts;
    std::map<TypeEquipment, SkinPart*> dictSlot;
    bool isInit = false;

    // The combined skin of the last refresh.
    std::string mixSkinName;
    std::vector<std::string> mixSkin;

    const D_VisualConfig* VisualConfig() const { return visualConfig; }
    const Pelican::DataTextureSkin& DataTextureSkin() const;

    void Start() override { Init(); }
    void Init();
    void Refresh();
    void Preview(TypeEquipment type, int index);
    void Change(TypeEquipment type, int index);
    void AddSkin(TypeEquipment type, const std::string& idKey);
    void ApplySavedHairColor(int hairId);
    void ChangeColor(bool alterable, TypeEquipment type, engine::Color color);
    void ChangeColor(bool alterable, TypeEquipment type, int colorIndex);
    void RefreshEnemyPvp(int hairIndex, int colorIndex);
    void ChangeHair(const std::string& hairCode);

private:
    void Build(TypeEquipment previewType, int previewIndex, bool preview);
    void Apply();
};

}  // namespace Pelican::VintorSoccer
