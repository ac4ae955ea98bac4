/*
 * Builds a comparison on one column from a combo choice and up to two typed values, and returns it
 * as SQL text with numbered placeholders plus the values to bind, so the typed text does not enter
 * the SQL. The combo's index drives the rest: it shows or hides the second edit, decides whether
 * that edit counts as filled, and picks the operator. Both GerarCondicao overloads leave early on
 * an unfilled frame, check the column each in its own way, and share montarCondicao, which puts
 * the name into the SQL as it receives it.
 */
#include "framework/search/FrameValorMinMax.h"

#include "framework/core/Decimal.h"
#include "framework/core/Excecao.h"
#include "framework/text/TextoParaValor.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {
// The values are the positions of the items added to cbFlag, so both orders must change together.
enum Escolha { MaiorIgual = 0, MenorIgual = 1, Entre = 2 };
}

TFrameValorMinMax::TFrameValorMinMax(QWidget *pai) : QFrame(pai)
{
    setObjectName(QStringLiteral("FrameValorMinMax"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    cbFlag = new QComboBox(this);
    cbFlag->setObjectName(QStringLiteral("cbFlag"));
    cbFlag->addItems({QStringLiteral("Maior ou igual a:"), QStringLiteral("Inferior ou igual a:"), QStringLiteral("Entre:")});
    cbFlag->setCurrentIndex(MaiorIgual);
    EditVlIni = new QLineEdit(this);
    EditVlIni->setObjectName(QStringLiteral("EditVlIni"));
    Lblentre = new QLabel(QStringLiteral("e"), this);
    Lblentre->setObjectName(QStringLiteral("Lblentre"));
    EditVlFim = new QLineEdit(this);
    EditVlFim->setObjectName(QStringLiteral("EditVlFim"));
    layout->addWidget(cbFlag);
    layout->addWidget(EditVlIni);
    layout->addWidget(Lblentre);
    layout->addWidget(EditVlFim);
    connect(cbFlag, &QComboBox::currentIndexChanged, this, &TFrameValorMinMax::mostrarFaixa);
    // The first item is already current when the signal is connected, so this direct call sets the
    // initial visibility.
    mostrarFaixa();
}

bool TFrameValorMinMax::entre() const { return cbFlag->currentIndex() == Entre; }

void TFrameValorMinMax::mostrarFaixa()
{
    EditVlFim->setVisible(entre());
    Lblentre->setVisible(entre());
}

bool TFrameValorMinMax::Preenchido() const
{
    if (!EditVlIni->text().isEmpty()) return true;
    // The second edit keeps its text while hidden, so it counts only under "Entre:".
    return entre() && !EditVlFim->text().isEmpty();
}

QVariant TFrameValorMinMax::lerValor(const QLineEdit *edit, int tipo) const
{
    if (tipo == ValorDecimal) return QVariant::fromValue(TextoParaValor(edit->text()));
    bool ok = false;
    const qlonglong n = edit->text().toLongLong(&ok);
    // An empty text, "12,5" or a number beyond 64 bits fails the conversion and gives 0.
    return ok ? n : 0LL;
}

TFiltroSQL TFrameValorMinMax::GerarCondicao(const QString &coluna, int tipo, int primeiroParametro) const
{
    if (!Preenchido()) return {};
    ExigirColunaFiltro(coluna);
    return montarCondicao(coluna, tipo, primeiroParametro);
}

TFiltroSQL TFrameValorMinMax::GerarCondicao(const QString &expressao, const QStringList &permitidas, int tipo, int primeiroParametro) const
{
    if (!Preenchido()) return {};
    // The match is exact, case and blanks included: an expression cannot be bound as a parameter,
    // so only the listed texts may enter the SQL.
    if (expressao.trimmed().isEmpty() || !permitidas.contains(expressao))
        throw Excecao(QStringLiteral("Coluna inválida no filtro de seleção: \"%1\".").arg(expressao));
    return montarCondicao(expressao, tipo, primeiroParametro);
}

TFiltroSQL TFrameValorMinMax::montarCondicao(const QString &coluna, int tipo, int primeiroParametro) const
{
    if (tipo != ValorDecimal && tipo != ValorInteiro) throw Excecao(QStringLiteral("Tipo de valor inválido: %1.").arg(tipo));
    const QString p1 = QStringLiteral(":%1").arg(primeiroParametro);
    TFiltroSQL f;
    // Read even when empty: "Entre:" with only 50 typed in the second edit gives, for integers,
    // "between :0 and :1" with 0 and 50.
    f.valores << lerValor(EditVlIni, tipo);
    switch (cbFlag->currentIndex()) {
    case MenorIgual:
        f.sql = QStringLiteral(" and ") + coluna + QStringLiteral(" <= ") + p1;
        break;
    case Entre:
        f.sql = QStringLiteral(" and ") + coluna + QStringLiteral(" between ") + p1 + QStringLiteral(" and ") +
                QStringLiteral(":%1").arg(primeiroParametro + 1);
        f.valores << lerValor(EditVlFim, tipo);
        break;
    default:
        f.sql = QStringLiteral(" and ") + coluna + QStringLiteral(" >= ") + p1;
    }
    return f;
}
