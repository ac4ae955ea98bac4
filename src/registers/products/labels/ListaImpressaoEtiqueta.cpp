/*
 * Collects the products to be labelled and turns them into the requests of the label engine.
 * DefinirLayout has to succeed first: IncluirItem and Pedidos refuse to work without a layout, and
 * the view it stores decides whether a new row is marked as present. Rows stay separate per
 * product and packaging until Pedidos merges them by product.
 */
#include "registers/products/labels/ListaImpressaoEtiqueta.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"

#include <QHash>

void TListaImpressaoEtiqueta::DefinirLayout(int layout, int empresa)
{
    // Cleared before the lookup, so a layout that is not found leaves none selected instead of the
    // previous one.
    m_layout = 0;
    m_view.clear();
    if (layout <= 0) return;
    const QString view = ValorTexto(SelecionarValor(QStringLiteral("select leview from layetiq where lecod = :0 and leempparcod = :1"), {layout, empresa}));
    if (view.isEmpty()) throw Excecao(QStringLiteral("Layout de etiqueta %1 não encontrado.").arg(layout));
    m_layout = layout;
    try {
        m_view = ViewEtiquetaValida(view);
    } catch (const Excecao &) {
        m_view.clear();   // a layout whose view is gone: every product is listed in red
    }
}

void TListaImpressaoEtiqueta::IncluirItem(const QString &produto, const QString &embalagem, const QString &quantidade)
{
    if (m_layout <= 0) throw Excecao(QStringLiteral("Informe o Layout de Etiqueta."));
    bool ok = false;
    const int procod = produto.trimmed().toInt(&ok);
    if (!ok || procod <= 0) throw Excecao(QStringLiteral("Informe o produto."));
    const int uvecod = embalagem.trimmed().toInt(&ok);
    if (!ok || uvecod <= 0) throw Excecao(QStringLiteral("Informe a embalagem de venda."));
    const int qtde = quantidade.trimmed().toInt(&ok);
    if (!ok || qtde <= 0) throw Excecao(QStringLiteral("Informe uma quantidade válida."));

    LinhaImpressaoEtiqueta l;
    l.procod = procod;
    l.uvecod = uvecod;
    l.qtde = qtde;
    const QVariant v = SelecionarValor(QStringLiteral("select proref, uvecodbar, prodes from pro join uve on uveprocod = procod "
                                                      "where procod = :0 and uvecod = :1"),
                                       {procod, uvecod});
    const QVariantList campos = v.toList();
    // A product and packaging pair that is not found leaves the three texts empty; the row is
    // still listed.
    if (campos.size() == 3) {
        l.proref = campos[0].toString();
        l.uvecodbar = campos[1].toString();
        l.prodes = campos[2].toString();
    }
    // The view name is joined into the SQL because an identifier cannot be bound as a value. With
    // no view the query is skipped and the row counts as absent.
    l.presente = !m_view.isEmpty() &&
                 ExisteRegistro(QStringLiteral("select 1 from ") + m_view + QStringLiteral(" where procod::text = :0"), QString::number(procod));
    for (LinhaImpressaoEtiqueta &x : m_linhas)
        if (x.procod == procod && x.uvecod == uvecod) {
            x = l;
            return;
        }
    m_linhas.append(l);
}

QList<TZebraItem> TListaImpressaoEtiqueta::Pedidos() const
{
    if (m_layout <= 0) throw Excecao(QStringLiteral("Selecione um Layout de Etiqueta"));
    if (m_linhas.isEmpty()) throw Excecao(QStringLiteral("Informe os produtos que serão impressos."));
    QList<TZebraItem> r;
    QHash<int, int> indice;
    for (const LinhaImpressaoEtiqueta &l : m_linhas) {
        // Rows of product 10 with 3 and 5 copies become one request of 8, at the place where
        // product 10 first appeared.
        if (indice.contains(l.procod)) {
            r[indice.value(l.procod)].Copias += l.qtde;
            continue;
        }
        indice.insert(l.procod, r.size());
        r.append({QString::number(l.procod), l.qtde});
    }
    return r;
}

int TListaImpressaoEtiqueta::IntervaloMs(const QString &texto)
{
    bool ok = false;
    const int segundos = texto.trimmed().toInt(&ok);
    // "5" gives 5000 and "0" gives 0, while "-2" and "abc" give 1000.
    return (ok && segundos >= 0 ? segundos : 1) * 1000;
}
