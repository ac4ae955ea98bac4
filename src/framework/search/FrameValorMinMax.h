#pragma once
// A value condition typed by the user: "Maior ou igual a:", "Inferior ou igual a:" or
// "Entre:" one value and another, turned into a condition to append to a WHERE clause.
#include "framework/db/FiltroSQL.h"

#include <QFrame>
#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;

class TFrameValorMinMax : public QFrame {
    Q_OBJECT
public:
    enum TipoValor { ValorDecimal = 0, ValorInteiro = 1 };

    explicit TFrameValorMinMax(QWidget *pai = nullptr);

    QComboBox *cbFlag;
    QLineEdit *EditVlIni;
    QLineEdit *EditVlFim;   // shown only for "Entre:"
    QLabel *Lblentre;       // "e", shown only for "Entre:"

    bool entre() const;
    // The first value is typed; or, for "Entre:", the second one is.
    bool Preenchido() const;
    // " and <coluna> >= :N", " and <coluna> <= :N" or " and <coluna> between :N and :N+1",
    // numbered from primeiroParametro, with the typed values to bind (Decimal for kind 0,
    // qlonglong for kind 1; a text that is not a number counts as 0). Empty when not
    // Preenchido(). The column must be a plain identifier from the caller's own list.
    TFiltroSQL GerarCondicao(const QString &coluna, int tipo, int primeiroParametro = 0) const;
    // The same on a computed expression ("(coalesce(fat_vl,0)-coalesce(devol_vl,0))"), which
    // must be one of the window's own fixed list (permitidas): anything else is refused.
    TFiltroSQL GerarCondicao(const QString &expressao, const QStringList &permitidas, int tipo, int primeiroParametro = 0) const;

private:
    void mostrarFaixa();
    QVariant lerValor(const QLineEdit *edit, int tipo) const;
    TFiltroSQL montarCondicao(const QString &expressao, int tipo, int primeiroParametro) const;
};
