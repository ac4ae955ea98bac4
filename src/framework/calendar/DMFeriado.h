#pragma once
// Data of the holidays users keep (table feriados): the rows the calendar shows and the rules
// of their new, edit, delete and save. Movable feasts are the system's and cannot be changed.
#include <QString>
#include <vector>

struct TRegistroFeriado {
    int fer_id = 0;
    QString fer_desc;
    QString fer_fixo = QStringLiteral("S");   // "S" kept by users, "N" a movable feast
    QString fer_dia;                          // "5", "25"; "2D" the second Sunday
    QString fer_mes;                          // "3", "12"
    QString fer_ano;                          // one year only; empty for every year
    int fer_ano_inteiro() const { return fer_ano.toInt(); }   // 0 for every year
};

class TDMFeriado {
public:
    // QFeriado: every holiday but the second-Sunday rows.
    std::vector<TRegistroFeriado> Feriados() const;

    // New row: a holiday kept by users.
    static TRegistroFeriado NovoFeriado();
    // Before edit and before delete: a movable feast is refused.
    static void VerificarAlteracao(const TRegistroFeriado &registro);
    static void VerificarExclusao(const TRegistroFeriado &registro);
    // Before post: month, day and description required; day, month and year checked and
    // written without leading zeros.
    static void ValidarGravacao(TRegistroFeriado &registro);

    // Save a new row (fer_id from seq_feriados), an edited row (located by its old fer_id)
    // or delete one; each applies the rules above.
    void Incluir(TRegistroFeriado &registro) const;
    void Alterar(const TRegistroFeriado &antigo, TRegistroFeriado &novo) const;
    void Excluir(const TRegistroFeriado &registro) const;
};
