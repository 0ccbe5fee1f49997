#pragma once

// What the About screen credits, in one place: the game's licence and the sources of its words
// and sounds, as the package's copyright file states them in full.
struct Credits {
    static constexpr const char* kLicence =
        "حرف برنامج حر: يمكنك نسخه وتعديله وتوزيعه بشروط رخصة جنو العمومية، الإصدار 3 أو أي "
        "إصدار لاحق.";
    static constexpr const char* kWords =
        "الكلمات ومعانيها من معجم المرادفات العربي وقاموس التدقيق الإملائي لمحمد الكبداني وطه "
        "زروقي، وقاموس فري‌دكت العربي الإنجليزي، وقائمة كلمات نموذج التعرف الضوئي "
        "العربي، "
        "وقوائم تكرار الكلمات في ترجمات الأفلام (OpenSubtitles، إعداد هيرميت ديف، برخصة CC BY-SA "
        "4.0).";
    static constexpr const char* kSounds =
        "الأصوات من مجموعة أصوات فري‌دسكتوب: لوكاس ماكاليستر وإيفيكا بوكفيتش (CC BY-SA "
        "3.0)، "
        "وريتشارد بولانجر (CC BY 3.0). الموسيقى من صنع مطوري حرف.";
};
