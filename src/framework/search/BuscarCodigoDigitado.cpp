/*
 * Turns a code typed by the user into its descriptions, or into a choice from a list when the code
 * is unknown. Both entry points run the describe SELECT through Descrever, show its texts with
 * MostrarDescricoes, and fall back to the list search. They share two globals with the search
 * dialogs: PesquisaAberta stops a lookup from starting inside another, and PodeMemorizar is set
 * once the code is settled, be it empty or found. CodigosDaSelecao and ListaCodigosSelecao later
 * read the selection back from the same controls.
 */
#include "framework/search/BuscarCodigoDigitado.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/core/Excecao.h"
#include "framework/search/GlobaisPesquisa.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/input/TextoControle.h"
#include "framework/text/TextoVariant.h"
#include "framework/text/TratamentoTexto.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace DetalheBusca {

Descricao Descrever(const QString &sqlDescricao, const QString &codigo, const QVariantList &parametros)
{
    Descricao d;
    QVariant r;
    try {
        // Without extra parameters the code goes alone; with them it leads a list, so it is still
        // bound to ":0" and the others follow from ":1".
        r = SelecionarValorEm(BancoPesquisa, sqlDescricao, parametros.isEmpty() ? QVariant(codigo) : QVariant(QVariantList{codigo} + parametros));
    } catch (const ErroBanco &e) {
        // invalid text for the key's type, or out of its range: no such code
        if (e.sqlstate() == QLatin1String("22P02") || e.sqlstate() == QLatin1String("22003")) return d;
        // Other database errors, such as a lost connection, must reach the caller; swallowed here,
        // they would look like an unknown code and open the list.
        throw;
    }
    // An answer of several columns comes as a list, one of a single column as a plain value; both
    // end up as texts in column order.
    const bool varias = r.metaType().id() == QMetaType::QVariantList;
    if (varias) {
        for (const QVariant &v : r.toList()) d.textos << TextoVariant(v);
    } else {
        d.textos << TextoVariant(r);
    }
    // the typed empty values of a missing row
    static const QStringList vazios{QStringLiteral("0"), QStringLiteral("0,00"), QStringLiteral("00:00"),
                                    QStringLiteral("01/01/1500"), QStringLiteral("01/01/1500 00:00"),
                                    QStringLiteral("01/01/1500 00:00:00")};
    const QString primeiro = d.textos.value(0);
    // The first column alone decides. An answer whose first text is "0" or empty counts as not
    // found even if later columns hold text, so the SELECT must put a description that is really
    // filled in first.
    d.encontrado = !primeiro.isEmpty() && !vazios.contains(primeiro);
    return d;
}

void MostrarDescricoes(const QList<QWidget *> &descricoes, const QStringList &textos)
{
    if (textos.size() == 1) {
        if (!descricoes.isEmpty()) DefinirTextoControle(descricoes.first(), textos.first());
        return;
    }
    // Stops at the shorter of the two lists: with three controls and two texts, the third control
    // keeps what it showed.
    for (qsizetype i = 0; i < descricoes.size() && i < textos.size(); ++i) DefinirTextoControle(descricoes[i], textos[i]);
}

} // namespace DetalheBusca

namespace {
bool FocoNoBotao(QLineEdit *codigo, QAbstractButton *botao)
{
    // True when the focus has moved from the edit to its list button. The list search receives
    // this as the same flag that TCriadorLookup sets to true for a click on the button.
    return botao && codigo && codigo->window()->focusWidget() == botao;
}
} // namespace

bool BuscarCodigoDigitado(TFonteDados *fonte, QLineEdit *codigo, const QList<QWidget *> &descricoes, const QString &sqlDescricao,
                          const QString &sqlLista, QAbstractButton *botao, bool primeirasColunas, bool limitarLinhas)
{
    if (PesquisaAberta || !codigo) return false;
    // An empty code is a valid state, not a failed lookup: the descriptions are emptied and no
    // SELECT runs. The false result only says that no code was found.
    if (codigo->text().isEmpty()) {
        for (QWidget *d : descricoes) DefinirTextoControle(d, QString());
        PodeMemorizar = true;
        return false;
    }
    const DetalheBusca::Descricao d = DetalheBusca::Descrever(sqlDescricao, codigo->text());
    if (d.encontrado) {
        DetalheBusca::MostrarDescricoes(descricoes, d.textos);
        PodeMemorizar = true;
        return true;
    }
    return PesquisarCodigo(fonte, {codigo}, descricoes, sqlLista, FocoNoBotao(codigo, botao), primeirasColunas, limitarLinhas);
}

bool BuscarCodigoDigitadoVarios(TFonteDados *fonte, QLineEdit *codigo, const QList<QWidget *> &descricoes,
                                const QString &sqlDescricao, const QString &sqlLista, QAbstractButton *botao,
                                bool primeirasColunas, bool limitarLinhas, bool somenteNumeros, const QVariantList &parametros)
{
    if (PesquisaAberta || !codigo) return false;
    if (codigo->text().isEmpty()) {
        for (QWidget *d : descricoes) DefinirTextoControle(d, QString());
        PodeMemorizar = true;
        return false;
    }
    // Must come before the reduction to digits, which would leave nothing of this word and open
    // the multiple choice again.
    if (codigo->text() == TextoVarios) return true;
    const QString digitos = somenteNumeros ? ApenasNumeros(codigo->text()) : codigo->text().trimmed();
    // The edit still holds the text as typed at this point, so the search can work from it.
    if (digitos.isEmpty()) {
        PesquisarVarios(fonte, {codigo}, descricoes, sqlLista, FocoNoBotao(codigo, botao), primeirasColunas, limitarLinhas, parametros);
        return true;
    }
    // The edit is made to show the code that is really looked up: "12-3" becomes "123" before the
    // SELECT runs.
    if (digitos != codigo->text()) codigo->setText(digitos);
    const DetalheBusca::Descricao d = DetalheBusca::Descrever(sqlDescricao, digitos, parametros);
    if (d.encontrado) {
        DetalheBusca::MostrarDescricoes(descricoes, d.textos);
        PodeMemorizar = true;
        return true;
    }
    return PesquisarVarios(fonte, {codigo}, descricoes, sqlLista, FocoNoBotao(codigo, botao), primeirasColunas, limitarLinhas, parametros);
}

QString CodigosDaSelecao(const QLineEdit *codigo, const QWidget *lista, bool prefixoVirgula)
{
    if (!codigo) return {};
    if (codigo->text() != TextoVarios) return codigo->text();
    const QString l = TextoControle(lista);
    if (l.isEmpty()) return {};
    // With the list "3,7" the prefixed form is ",3,7", ready to be appended to a list that already
    // has a code.
    return prefixoVirgula ? u',' + l : l;
}

QStringList ListaCodigosSelecao(const QLineEdit *codigo, const QWidget *lista)
{
    // Asked for without the leading comma, which would make the split produce an empty first code.
    const QString t = CodigosDaSelecao(codigo, lista, false);
    // Splitting an empty text would give a list of one empty code, so an empty selection has to
    // return here.
    if (t.isEmpty()) return {};
    QStringList r;
    // Blanks around the commas are dropped: "3, 7" gives "3" and "7".
    for (const QString &c : t.split(u',')) r << c.trimmed();
    return r;
}
