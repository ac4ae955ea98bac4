#pragma once
// The small checks of the save handlers. Each raises when the value is wrong and never shows
// anything itself: checks of dataset fields raise TExcecaoDataSet carrying the field (its
// control focused at once); checks of input controls raise TExcecaoEdit carrying the control.
// A message given replaces the default text.
#include "framework/core/Decimal.h"

#include <QString>

class QWidget;
class TCampo;
class TDataSet;

class Validar {
public:
    Validar() = delete;

    // --- dataset fields --------------------------------------------------------------
    // The text must not be blank: "Preencha o campo: <label>".
    static void TextoPreenchido(TCampo &campo, const QString &mensagem = QString());
    // The value must not be null: "Preencha o campo: <label>".
    static void CampoPreenchido(TCampo &campo, const QString &mensagem = QString());
    // "O campo: <label> deve ser maior que zero".
    static void MaiorQueZero(TCampo &campo, const QString &mensagem = QString());
    static void PreenchidoMaiorQueZero(TCampo &campo, const QString &mensagem = QString());
    // Inclusive bounds: "O valor de: <label> deve ser maior que 1,00" / "... menor que 10,00".
    static void ValorEntre(TCampo &campo, const QString &mensagem, const Decimal &minimo, const Decimal &maximo);
    // The same for the length of the field's text.
    static void TamanhoEntre(TCampo &campo, const QString &mensagem, int minimo, int maximo);
    // A plain error with the message when the dataset has no rows.
    static void DataSetComRegistros(const TDataSet &ds, const QString &mensagem);

    // --- input controls (the control's hint names it) ----------------------------------
    static void EditPreenchido(QWidget *controle, const QString &mensagem = QString(), bool focar = true);
    static void EditMaiorQueZero(QWidget *controle, const QString &mensagem = QString(), bool focar = true);
    static void EditPreenchidoMaiorQueZero(QWidget *controle, const QString &mensagem = QString(), bool focar = true);
    // The text must be exactly "S" or "N".
    static void EditSimNao(QWidget *controle, const QString &nome);

    // --- memos ---------------------------------------------------------------------------
    // The memo's whole text must not be empty (a line break alone passes): TExcecaoMemo with
    // the message, or "Preencha o campo: <hint>".
    static void MemoPreenchido(QWidget *memo, const QString &mensagem = QString(), bool focar = true);
};
