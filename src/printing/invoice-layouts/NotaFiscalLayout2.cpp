/*
 * Prints plain-text control copies of invoices, either to a printer queue or to a text file.
 * ImprimirNotaFiscalLayout2 checks the printer name, opens the output, reads the server time once
 * and closes the output after EscreverNotasFiscaisLayout2 has gone through the list. For one
 * invoice, escreverNota loads the data and appends text blocks to a line buffer in page order; the
 * loop then sends that buffer out whole. A single TExecucaoNotaControle is passed along for the
 * entire run.
 */
#include "printing/invoice-layouts/NotaFiscalLayout2.h"

#include "printing/invoice-layouts/BlocosNotaControle.h"

#include "framework/core/Decimal.h"
#include "framework/core/Excecao.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/documents/CPFCNPJ.h"
#include "framework/output/LayoutTexto.h"
#include "framework/output/SaidaTexto.h"
#include "framework/session/Sessao.h"

#include <QDate>
#include <QHash>
#include <map>
#include <memory>

namespace {

const QString kArquivoPedido = QStringLiteral("Pedido.txt");

void escreverNota(int nfcod, const QTime &hora, TExecucaoNotaControle &ex, TLinhasNotaTexto &l)
{
    const TNotaControle n = CarregarNotaControle(nfcod, ex);
    const TOpcoesBlocosControle opcoes;
    EscreverReferenciasControle(n, hora, l);
    EscreverParteControle(n, opcoes, l);
    EscreverParcelasControle(n, l);
    EscreverCabecalhoItensControle(opcoes, l);
    // An ungrouped item counts as one whatever its quantity, while a group adds its summed
    // quantity: three ungrouped items and a group of 12.00 give a QTDE DE ITENS of 15.
    Decimal contagem;
    for (const TItemNotaControle &i : n.itens) {
        // a negative grouping id is no grouping: the item prints on its own line
        if (i.agrupamento > 0) continue;
        l.linha(0, LinhaItemControle(i, 51, false));
        contagem += 1;
    }
    for (const auto &[id, g] : n.grupos) {
        // The columns add up to 12 + 51 + 9 + 11 + 11 + 13 + 13 + 6 = 126, the width of the totals
        // line too (30 + 47 + 49).
        l.linha(0, EsqControle(NumControle(QStringLiteral("#,##0.00"), g.qtde), 12) +
                       EsqControle(g.descricao + QStringLiteral(" ") + g.embalagem + QStringLiteral(" ") + g.legenda, 51) + EsqControle(g.un, 9) +
                       EsqControle(NumControle(QStringLiteral("0000000"), id), 11) + EsqControle(g.ref, 11) +
                       DirControle(NumControle(QStringLiteral("#,##0.00"), UnitarioNotaControle(g.valor, g.qtde)), 13) +
                       DirControle(NumControle(QStringLiteral("#,##0.00"), g.valor), 13) + DirControle(g.cfop, 6));
        contagem += g.qtde;
    }
    if (n.desconto > Decimal()) {
        l.linha(25, QString());
        l.linha(25, DirControle(QStringLiteral(" Desconto Incondicional : "), 107, true) + DirControle(NumControle(QStringLiteral("##,##0.00"), n.desconto), 13, true));
        l.linha(25, QString());
    }
    l.linha(27, SeparadorNotaTexto());
    l.linha(0, EsqControle(QStringLiteral("QTDE DE VOLUMES: ") + NumControle(QStringLiteral("#0000"), n.volumes), 30) +
                   EsqControle(QStringLiteral("QTDE DE ITENS: ") + NumControle(QStringLiteral("0000"), contagem), 47) +
                   DirControle(QStringLiteral("VALOR TOTAL: ") + NumControle(QStringLiteral("#,##0.00"), n.valor), 49));
    l.linha(27, SeparadorNotaTexto());
    EscreverObservacaoControle(n, l);
}

} // namespace

void EscreverNotasFiscaisLayout2(const QList<int> &notas, const QTime &hora, TSaidaTexto &saida)
{
    // The explicit lengths keep the zero byte of the first sequence, where a plain C string would
    // end. The last literal is split because the 0 would otherwise be read as part of the hex
    // escape.
    if (saida.impressora()) {
        // draft quality, 10 cpi, condensed, 1/8 inch
        for (const QByteArray &seq : {QByteArray("\x1bx\x00", 3), QByteArray("\x1bP", 2), QByteArray("\x1b\x0f", 2), QByteArray("\x1b" "0", 2)}) {
            saida.escrever(seq);
            saida.descarregar();
        }
    }
    TExecucaoNotaControle ex;
    for (int nf : notas) {
        // A fresh buffer per invoice keeps one invoice's lines out of the next.
        TLinhasNotaTexto l;
        escreverNota(nf, hora, ex, l);
        saida.escrever(l.dados());
        if (saida.impressora()) {
            saida.escrever(QByteArray("\x0c", 1));
            saida.descarregar();
        }
    }
}

bool ImprimirNotaFiscalLayout2(const QList<int> &notas, const QString &impressora)
{
    if (impressora.trimmed().isEmpty())
        throw Excecao(QStringLiteral("O layout 2 não tem impressora configurada. Informe a impressora do layout e imprima novamente."));
    auto saida = AbrirSaidaTexto(impressora, kArquivoPedido);
    EscreverNotasFiscaisLayout2(notas, DataHoraServidor().time(), *saida);
    saida->fechar();
    return true;
}

// The number is appended only in the plural, because + binds tighter than the conditional: 1 gives
// the singular text alone, 0 gives "Foram impressas 0".
QString MensagemNotasImpressas(int quantidade)
{
    return quantidade == 1 ? QStringLiteral("Foi impressa uma") : QStringLiteral("Foram impressas ") + QString::number(quantidade);
}
