/*
 * Checks single values and throws at the first one that fails, so a save handler can list its
 * checks in order and stop at the first problem. Field checks go through recusar, which attaches
 * the field to the exception, while control checks read the text with TextoControle and attach the
 * widget. Both take a caller's message through ou, falling back to a default text built from the
 * field label or the widget's tooltip.
 */
#include "framework/crud/Validar.h"

#include "framework/data/Campo.h"
#include "framework/data/DataSet.h"
#include "framework/data/ExcecaoDataSet.h"
#include "framework/crud/ExcecaoEdit.h"
#include "framework/crud/ExcecaoMemo.h"
#include "framework/data/FormatoCampo.h"
#include "framework/input/TextoControle.h"
#include "framework/text/TextoParaValor.h"

#include <QWidget>

namespace {

QString ou(const QString &mensagem, const QString &padrao) { return mensagem.isEmpty() ? padrao : mensagem; }
QString valor(const Decimal &d) { return FormatarNumero(QStringLiteral("#,##0.00"), d); }
// Being noreturn, it ends the calling check; the field travels in the exception.
[[noreturn]] void recusar(TCampo &campo, const QString &texto) { throw TExcecaoDataSet(texto, &campo, true); }

// Both bounds are accepted values: with 1 to 10, 1 and 10 pass while 0.99 and 10.01 are refused.
void verificarFaixa(TCampo &campo, const QString &mensagem, const Decimal &v, const Decimal &minimo, const Decimal &maximo)
{
    const QString prefixo = QStringLiteral("O valor de: ") + campo.rotulo();
    if (v < minimo) recusar(campo, ou(mensagem, prefixo + QStringLiteral(" deve ser maior que ") + valor(minimo)));
    if (v > maximo) recusar(campo, ou(mensagem, prefixo + QStringLiteral(" deve ser menor que ") + valor(maximo)));
}

QString dica(const QWidget *controle) { return controle ? controle->toolTip() : QString(); }

} // namespace

void Validar::TextoPreenchido(TCampo &campo, const QString &mensagem)
{
    // Trimming makes a text of spaces count as missing, a case CampoPreenchido does not look at
    // because it tests only for null.
    if (campo.texto().trimmed().isEmpty()) recusar(campo, ou(mensagem, QStringLiteral("Preencha o campo: ") + campo.rotulo()));
}

void Validar::CampoPreenchido(TCampo &campo, const QString &mensagem)
{
    if (campo.nulo()) recusar(campo, ou(mensagem, QStringLiteral("Preencha o campo: ") + campo.rotulo()));
}

void Validar::MaiorQueZero(TCampo &campo, const QString &mensagem)
{
    // A null or unreadable field reads as zero through TCampo::decimal, so it is refused here as
    // well.
    if (!(campo.decimal() > Decimal(0)))
        recusar(campo, ou(mensagem, QStringLiteral("O campo: ") + campo.rotulo() + QStringLiteral(" deve ser maior que zero")));
}

void Validar::PreenchidoMaiorQueZero(TCampo &campo, const QString &mensagem)
{
    // The null check runs first, so an empty field gets the "Preencha" text rather than the one
    // about zero.
    CampoPreenchido(campo, mensagem);
    MaiorQueZero(campo, mensagem);
}

void Validar::ValorEntre(TCampo &campo, const QString &mensagem, const Decimal &minimo, const Decimal &maximo)
{
    verificarFaixa(campo, mensagem, campo.decimal(), minimo, maximo);
}

void Validar::TamanhoEntre(TCampo &campo, const QString &mensagem, int minimo, int maximo)
{
    // The length is counted in UTF-16 units, untrimmed, so spaces count. The bounds appear in the
    // default message with two decimals, like amounts.
    verificarFaixa(campo, mensagem, Decimal(int(campo.texto().size())), Decimal(minimo), Decimal(maximo));
}

void Validar::DataSetComRegistros(const TDataSet &ds, const QString &mensagem)
{
    // A closed dataset is refused like an empty one. There is no default text, so the caller has
    // to give the message.
    if (!ds.ativo() || ds.vazio()) throw Excecao(mensagem);
}

void Validar::EditPreenchido(QWidget *controle, const QString &mensagem, bool focar)
{
    if (TextoControle(controle).trimmed().isEmpty())
        throw TExcecaoEdit(ou(mensagem, QStringLiteral("Preencha o campo: ") + dica(controle)), controle, focar);
}

void Validar::EditMaiorQueZero(QWidget *controle, const QString &mensagem, bool focar)
{
    if (!(TextoParaValor(TextoControle(controle)) > Decimal(0)))
        throw TExcecaoEdit(ou(mensagem, QStringLiteral("O campo: ") + dica(controle) + QStringLiteral(" deve ser maior que zero")), controle, focar);
}

void Validar::EditPreenchidoMaiorQueZero(QWidget *controle, const QString &mensagem, bool focar)
{
    // The order matters for the default texts: a blank control is reported as missing before its
    // value is compared with zero.
    EditPreenchido(controle, mensagem, focar);
    EditMaiorQueZero(controle, mensagem, focar);
}

void Validar::EditSimNao(QWidget *controle, const QString &nome)
{
    const QString t = TextoControle(controle);
    // The comparison is exact, so "s" or "S " is refused.
    if (t == QLatin1String("S") || t == QLatin1String("N")) return;
    throw TExcecaoEdit(QStringLiteral("Informe o valor para \"") + nome + QStringLiteral("\", \"S\" para Sim ou \"N\" para Não"), controle, true);
}

void Validar::MemoPreenchido(QWidget *memo, const QString &mensagem, bool focar)
{
    // Unlike EditPreenchido the text is not trimmed, so a memo holding only spaces passes.
    if (TextoControle(memo).isEmpty())
        throw TExcecaoMemo(ou(mensagem, QStringLiteral("Preencha o campo: ") + dica(memo)), memo, focar);
}
