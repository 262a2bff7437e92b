#pragma once

#include <array>

// The keys of the game's own texts (content/texts/<code>.tsv), beyond the fixed tables of the
// screens. Every table has exactly these keys; a text is added here and in every table.
inline constexpr std::array kOwnTextKeys{
    "question_of",
    "leave_quiz",
    "new_record",
    "previous_record",
    "first_record",
    "your_mistakes",
    "no_mistakes",
    "right_answer",
    "you_tapped",
    "show_on_board",
    "back_to_results",
    "save_failed",
    "save_failed_disk_full",
    "save_failed_no_permission",
    "save_not_kept",
    "settings_set_aside",
    "right_answers",
    "wrong_answers",
    "seconds",
    "question",
    "periodic_table",
    "choose_language",
    "questions_count",
    "record_summary",
    "no_record",
    "right_cell_was",
};
