#include "printing/invoice-layouts/NotasFiscaisTexto.h"

#include "finance/cash/ImpressaoCobranca.h"
#include "printing/invoice-layouts/CobrancaTexto.h"
#include "printing/invoice-layouts/ImpressoesNotaBalcao.h"
#include "printing/invoice-layouts/NotaFiscalLayout2.h"
#include "printing/invoice-layouts/NotaFiscalLayouts19a21.h"
#include "printing/invoice-layouts/NotaFiscalLayoutsControle.h"

#include "framework/core/Decimal.h"
#include "framework/business/HistoricoNF.h"
#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/FormImpressoras.h"
#include "framework/output/ImpressaoTexto.h"
#include "framework/output/LayoutTexto.h"
#include "framework/session/Sessao.h"
#include "sales/invoicing/ImpressaoNotasTexto.h"

#include <QDate>
#include <QMap>
#include <QPrinterInfo>

namespace {

QString valorNF(const QString &texto, int largura) { return AlinharTexto(texto, largura, QStringLiteral("e"), true); }
QString numeroNF(const Decimal &v, int largura) { return AlinharTexto(v.paraTextoBR(2), largura, QStringLiteral("d"), true); }

struct TNotaDesenhadaRegistrada {
    TImpressaoNotasDesenhadas imprimir;
    bool marcarImpressa = true;
    // a text layout: written to a queue or to the desktop file, marked after its output
    bool texto = false;
    TOpcoesNotaFiscalTexto opcoes;
};

QMap<int, TNotaDesenhadaRegistrada> &notasDesenhadas()
{
    static QMap<int, TNotaDesenhadaRegistrada> m;
    return m;
}

bool ehLayoutTexto(int layout)
{
    const auto it = notasDesenhadas().constFind(layout);
    return it != notasDesenhadas().cend() && it->texto;
}

// Where a text layout's group goes: the printer given, or, when the dispatcher is left to
// choose (empty or MarcadorImpressoraNF), the layout's own printer (el.elimp); the series-G
// rule (conf_imprimenotag "N", layout series G, outgoing) keeps the printer given. Empty
// when none is known.
// The series-G rule: the company prints no invoice of series G (conf_imprimenotag "N").
bool regraSerieG(int empresa)
{
    return ValorTexto(SelecionarValor(QStringLiteral("select coalesce(conf_imprimenotag, 'S') from conf where confempparcod = :0"), empresa))
               .trimmed()
               .toUpper() == QLatin1String("N");
}

// Whether the series-G rule governs the layout on this run: the rule on, the layout's series
// G (any case) and an outgoing run.
bool serieGDoLayout(int empresa, int layout, const QString &natureza)
{
    if (natureza.toUpper() != QLatin1String("S") || !regraSerieG(empresa)) return false;
    return ValorTexto(SelecionarValor(QStringLiteral("select coalesce(elserie, '') from el where elempparcod = :0 and ellaycod = :1"),
                                      QVariantList{empresa, layout}))
               .trimmed()
               .toUpper() == QLatin1String("G");
}

QString destinoLayoutTexto(int empresa, int layout, const QString &natureza, const QString &impressora)
{
    if (serieGDoLayout(empresa, layout, natureza)) return impressora == MarcadorImpressoraNF ? QString() : impressora.trimmed();
    if (impressora.trimmed().isEmpty() || impressora == MarcadorImpressoraNF)
        return ValorTexto(SelecionarValor(QStringLiteral("select coalesce(elimp, '') from el where elempparcod = :0 and ellaycod = :1"),
                                          QVariantList{empresa, layout}))
            .trimmed();
    return impressora.trimmed();
}

} // namespace

TFiltroSQL SelecaoNotasFiscaisTexto(const QString &empresa, const TFiltroSQL &carregamento, const TFiltroSQL &pedido,
                                    const TFiltroSQL &numero, const TFiltroSQL &serie, const QString &natureza,
                                    const QString &impressas, const QString &statusOculto, const QList<int> &reivindicadas)
{
    TFiltroSQL s;
    s.sql = QStringLiteral("select nfcod, coalesce(eollaycod, 0) as laycod from nf "
                           "join opnf on opnfcod = nfopnfcod and opnfnat = :0 "
                           "left join vw_eol_impressao on eolopnfcod = nfopnfcod and eolempparcod = nfempparcod "
                           "where nfempparcod = :1 and nfsta <> 'EX' ");
    s.valores = {natureza, empresa.toInt()};
    JuntarFiltroSQL(s, QStringLiteral(" and "), numero);
    JuntarFiltroSQL(s, QStringLiteral(" and "), serie);
    JuntarFiltroSQL(s, QStringLiteral(" and "), carregamento);
    JuntarFiltroSQL(s, QStringLiteral(" and exists (select 1 from nfi where nfinfcod = nfcod and "), pedido, QStringLiteral(") "));
    // the company's loadings in the hidden status are read once, as an array: as an anti join
    // the planner, expecting a single unprinted invoice of a large table, scanned the loadings
    // again for each of them (a null loading is in none)
    TFiltroSQL resto;
    // a first print inside a run also takes the invoices that run claimed under an earlier
    // layout (printed by then, they print under each of their layouts once)
    const bool comReivindicadas = impressas != QLatin1String("S") && !reivindicadas.isEmpty();
    resto.sql = QStringLiteral(
        "and not coalesce(nfcarcod = any(array(select carscarcod from cars where carscarempparcod = :0 and carscarsta = :1)), false) "
        "and %3(%1 exists (select 1 from nfs where nfsnfempparcod = nfempparcod and nfsnfnum = nfnum and nfsnfserie = nfserie "
        "and nfsnfparcod = nfparcod and nfsnfsta = 'IM') %2) ")
                    .arg(impressas == QLatin1String("S") ? QString() : QStringLiteral("not"),
                         // a header reads "IM" only with its history row: the unprinted ones are
                         // found through their own index, not by reading every printed invoice
                         impressas == QLatin1String("S") ? QString() : QStringLiteral("and nfsta <> 'IM' "),
                         comReivindicadas ? QStringLiteral("(nfcod = any(cast(:2 as integer[])) or ") : QString());
    if (comReivindicadas) resto.sql += QStringLiteral(") ");
    resto.valores = {empresa.toInt(), statusOculto};
    if (comReivindicadas) resto.valores << ArrayInteirosSQL(reivindicadas);
    JuntarFiltroSQL(s, QStringLiteral(" "), resto);
    s.sql += QStringLiteral("order by laycod, nfserie, nfnum, nfcod");
    return s;
}

QByteArray TextoNotasFiscais(const QList<int> &notas)
{
    QByteArray dados;
    const auto linha = [&dados](const QString &t) { dados += t.toLatin1() + "\r\n"; };
    for (int nf : notas) {
        const QVariantList h = SelecionarValor(QStringLiteral(
                                                   "select nfnum, nfserie, nfdtemi, nfparcod, coalesce(p.pardes, ''), coalesce(p.parcnpjcpf, ''), "
                                                   "coalesce(opnfdes, ''), nfvlpro, nfvl, coalesce(e.pardes, '') from nf "
                                                   "left join par p on p.parcod = nfparcod left join par e on e.parcod = nfempparcod "
                                                   "left join opnf on opnfcod = nfopnfcod where nfcod = :0"),
                                               nf)
                                   .toList();
        linha(valorNF(ValorTexto(h.value(9)), 60) + QStringLiteral("NOTA FISCAL ") + QStringLiteral("%1").arg(ValorInteiro(h.value(0)), 6, 10, QLatin1Char('0')) +
              QStringLiteral(" SERIE ") + ValorTexto(h.value(1)));
        linha(QStringLiteral("NATUREZA: ") + valorNF(ValorTexto(h.value(6)), 50) + QStringLiteral("EMISSAO: ") +
              h.value(2).toDate().toString(QStringLiteral("dd/MM/yyyy")));
        linha(QStringLiteral("DESTINATARIO: ") + valorNF(QString::number(ValorInteiro(h.value(3))) + QStringLiteral(" - ") + ValorTexto(h.value(4)), 60) +
              QStringLiteral("CNPJ/CPF: ") + ValorTexto(h.value(5)));
        linha(RepetirCaractere(QLatin1Char('-'), 100));
        const auto itens = AbrirConsulta(QStringLiteral("select nfiprocod, coalesce(prodes, ''), coalesce(nfiuveun, ''), nfiqtde, nfivlunit, nfivl "
                                                        "from nfi left join pro on procod = nfiprocod where nfinfcod = :0 order by nfiseq, nfiprocod"),
                                         nf);
        for (itens->primeiro(); !itens->eof(); itens->proximo())
            linha(valorNF(ValorTexto(itens->valor(0)), 8) + valorNF(ValorTexto(itens->valor(1)), 44) + valorNF(ValorTexto(itens->valor(2)), 4) +
                  numeroNF(ValorDecimal(itens->valor(3)), 12) + numeroNF(ValorDecimal(itens->valor(4)), 14) + numeroNF(ValorDecimal(itens->valor(5)), 16));
        linha(RepetirCaractere(QLatin1Char('-'), 100));
        linha(QStringLiteral("VALOR DOS PRODUTOS: ") + numeroNF(ValorDecimal(h.value(7)), 16) + QStringLiteral("   VALOR TOTAL: ") +
              numeroNF(ValorDecimal(h.value(8)), 16));
        dados += '\x0c';
    }
    return dados;
}

int ImprimirNotasFiscaisTexto(const QString &empresa, const TFiltroSQL &carregamento, const TFiltroSQL &pedido, const TFiltroSQL &numero,
                              const TFiltroSQL &serie, const QString &natureza, const QString &impressora, const QString &observacao,
                              const QString &impressas, const QString &statusOculto, int interativo, int rascunho)
{
    // the run's claim: an invoice of several layouts prints under each of them on its first
    // print (the window's per-layout calls run inside its own, outer run)
    const TExecucaoImpressaoNF execucao;
    const TFiltroSQL s = SelecaoNotasFiscaisTexto(empresa, carregamento, pedido, numero, serie, natureza, impressas, statusOculto,
                                                  TExecucaoImpressaoNF::Reivindicadas());
    QMap<int, QList<int>> grupos;
    {
        const auto q = AbrirConsulta(s.sql, s.valores);
        for (q->primeiro(); !q->eof(); q->proximo()) grupos[ValorInteiro(q->valor(1))] << ValorInteiro(q->valor(0));
    }
    if (grupos.isEmpty()) {
        // said whatever the interactive flag: the caller asked for a print
        MostrarMensagem(QStringLiteral("Não existe nada a ser impresso."), tmInformacao);
        return 0;
    }
    // the text layouts' printers (and the draft's, when it prints), all known before anything
    // goes out ("Escolhe": asked before each layout)
    const bool rascunhoSoMarca = rascunho == 0 && regraSerieG(empresa.toInt()) && natureza.toUpper() == QLatin1String("S");
    QMap<int, QString> destinosTexto;
    for (auto it = grupos.cbegin(); it != grupos.cend(); ++it) {
        const bool rascunhoImprime = it.key() == LayoutRascunhoNF && !rascunhoSoMarca;
        if ((!ehLayoutTexto(it.key()) && !rascunhoImprime) || impressora == ImpressoraEscolhidaNF) continue;
        const QString d = destinoLayoutTexto(empresa.toInt(), it.key(), natureza, impressora);
        if (d.isEmpty())
            throw Excecao(QStringLiteral("O layout %1 não tem impressora configurada. Informe a impressora do layout e imprima novamente.").arg(it.key()));
        destinosTexto.insert(it.key(), d);
    }
    QString destino = impressora;
    if (destino == MarcadorImpressoraNF) destino = QPrinterInfo::defaultPrinterName();
    if (destino.isEmpty() || destino == MarcadorArquivoNF || destino == ImpressoraEscolhidaNF) destino = PortaArquivo;
    // each layout's group printed and marked on its own, by the one printed-mark routine: its
    // invoices locked across the output (a station printing them at the same time waits and
    // then finds them printed), marked once the output went; a failed group marks nothing of
    // its own and leaves the groups before it printed and marked
    int total = 0;
    bool algumaLivre = false;
    // a layout the user skipped in the printer chooser: not "nothing to print"
    bool cancelada = false;
    QMap<int, QList<int>> semProcedimento;
    // a printer given and the interactive flag: every layout after the first is asked for
    const bool impressoraDada = !impressora.trimmed().isEmpty() && impressora != MarcadorImpressoraNF;
    for (auto it = grupos.cbegin(); it != grupos.cend(); ++it) {
        const auto desenhada = notasDesenhadas().constFind(it.key());
        const bool registrada = desenhada != notasDesenhadas().cend();
        if (registrada && desenhada->texto) {
            QString destinoTexto = destinosTexto.value(it.key());
            // under the series-G rule the layout takes the printer given without a question
            // ("Escolhe" still asks)
            const bool pelaSerieG = serieGDoLayout(empresa.toInt(), it.key(), natureza);
            if (impressora == ImpressoraEscolhidaNF || (interativo != 0 && impressoraDada && it != grupos.cbegin() && !pelaSerieG)) {
                const QVariant escolha =
                    SelecionarImpressora(destinoTexto, QStringLiteral("Prepare a impressora com o Layout : ") + QString::number(it.key()));
                if (!escolha.isValid()) {   // this layout skipped: nothing printed, nothing marked
                    cancelada = true;
                    continue;
                }
                destinoTexto = ValorTexto(escolha.toList().value(0)).trimmed();
                if (destinoTexto.isEmpty()) continue;
            }
            const TOpcoesNotaFiscalTexto &opcoes = desenhada->opcoes;
            int n = 0;
            if (!opcoes.marcaNoArquivo && destinoTexto == MarcadorArquivoNF) {
                // a layout whose file copy marks nothing
                algumaLivre = true;
                if (desenhada->imprimir(it.key(), it.value(), destinoTexto)) n = int(it.value().size());
            } else {
                n = int(MarcarNotasImpressas(it.value(), observacao, [&](const QList<int> &livres) {
                            algumaLivre = true;
                            return desenhada->imprimir(it.key(), livres, destinoTexto);
                        }).size());
            }
            total += n;
            const QString aviso = opcoes.aviso ? opcoes.aviso() : QString();
            if (n > 0 && interativo != 0) {
                const QString contagem = opcoes.mensagem ? opcoes.mensagem(n) : MensagemNotasImpressas(n);
                MostrarMensagem(aviso.isEmpty() ? contagem : contagem + QStringLiteral("\n") + aviso, tmInformacao);
            } else if (!aviso.isEmpty()) {
                MostrarMensagem(aviso, tmAdvertencia);
            }
            if (opcoes.depoisMensagem) opcoes.depoisMensagem();
            continue;
        }
        if (registrada) {
            // drawn on the printer chosen (not the raw-text route)
            const QString impressoraDesenho = destino == PortaArquivo ? QString() : destino;
            if (!desenhada->marcarImpressa) {   // layout 39: drawn, its status left alone
                algumaLivre = true;
                if (desenhada->imprimir(it.key(), it.value(), impressoraDesenho)) total += int(it.value().size());
                continue;
            }
            total += int(MarcarNotasImpressas(it.value(), observacao, [&](const QList<int> &livres) {
                             algumaLivre = true;
                             return desenhada->imprimir(it.key(), livres, impressoraDesenho);
                         }).size());
            continue;
        }
        if (it.key() == LayoutRascunhoNF) {
            // the draft: the invoices keep their status; under the series-G rule an outgoing
            // run marks them printed and prints the draft only when the caller asks for it
            QString destinoRascunho = destinoLayoutTexto(empresa.toInt(), it.key(), natureza, impressora);
            if (impressora == ImpressoraEscolhidaNF) {
                const QVariant escolha =
                    SelecionarImpressora(destinoRascunho, QStringLiteral("Prepare a impressora com o Layout : ") + QString::number(it.key()));
                if (!escolha.isValid()) continue;
                destinoRascunho = ValorTexto(escolha.toList().value(0)).trimmed();
                if (destinoRascunho.isEmpty() && !rascunhoSoMarca) continue;
            }
            algumaLivre = true;
            if (regraSerieG(empresa.toInt()) && natureza.toUpper() == QLatin1String("S")) {
                total += int(MarcarNotasImpressas(it.value(), observacao, [&](const QList<int> &livres) {
                                 if (rascunho != 0) ImprimirRascunhoNF(empresa.toInt(), livres, destinoRascunho);
                                 return true;
                             }).size());
            } else {
                total += ImprimirRascunhoNF(empresa.toInt(), it.value(), destinoRascunho);
            }
            continue;
        }
        if (!ImprimeNoTextoGenerico(it.key())) {
            // no procedure for this code: nothing printed, nothing marked, told after the run
            semProcedimento.insert(it.key(), it.value());
            continue;
        }
        total += int(MarcarNotasImpressas(it.value(), observacao, [&](const QList<int> &livres) {
                         algumaLivre = true;
                         EnviarTextoImpressora(destino, TextoNotasFiscais(livres), 1, QStringLiteral("Notas Fiscais"));
                         return true;
                     }).size());
    }
    if (!semProcedimento.isEmpty()) {
        MostrarMensagem(MensagemLayoutsSemImpressao(semProcedimento), tmAdvertencia);
        return total;
    }
    // a first print whose invoices another station printed meanwhile
    if (!algumaLivre && !cancelada && interativo != 0) MostrarMensagem(QStringLiteral("Não existe nada a ser impresso."), tmInformacao);
    return total;
}

bool ImprimeNoTextoGenerico(int layout)
{
    // every dot-matrix invoice form (19 to 23, 27 to 40) has its own procedure now; a code
    // listed here would print in the generic layout until its form lands
    static const QList<int> codigos;
    return codigos.contains(layout);
}

QString MensagemLayoutsSemImpressao(const QMap<int, QList<int>> &notasPorLayout)
{
    QString m = QStringLiteral("As notas fiscais abaixo não foram impressas: o layout da sua operação não tem impressão.");
    for (auto it = notasPorLayout.cbegin(); it != notasPorLayout.cend(); ++it) {
        QStringList numeros;
        const auto q = AbrirConsulta(QStringLiteral("select nfnum, nfserie from nf where nfcod = any(cast(:0 as integer[])) order by nfserie, nfnum, nfcod"),
                                     ArrayInteirosSQL(it.value()));
        for (q->primeiro(); !q->eof(); q->proximo())
            numeros << QStringLiteral("%1-%2").arg(ValorInteiro(q->valor(0)), 6, 10, QLatin1Char('0')).arg(ValorTexto(q->valor(1)).trimmed());
        m += QStringLiteral("\nLayout %1: %2").arg(it.key()).arg(numeros.join(QStringLiteral(", ")));
    }
    return m;
}

void RegistrarLayoutsNotaFiscal()
{
    DefinirImpressaoNotasTexto(&ImprimirNotasFiscaisTexto);
    RegistrarNotaFiscalTexto(2, [](int, const QList<int> &notas, const QString &impressora) { return ImprimirNotaFiscalLayout2(notas, impressora); });
    RegistrarNotaFiscalLayouts19a21();
    RegistrarNotaFiscalLayoutsControle();
    DefinirLayoutsCobranca(&ImprimirBoletosPorBanco, &ImprimirDuplicatasTexto, &ImprimirPromissoriasTexto);
}

void RegistrarNotaFiscalDesenhada(int layout, TImpressaoNotasDesenhadas imprimir, bool marcarImpressa)
{
    if (imprimir) notasDesenhadas().insert(layout, {std::move(imprimir), marcarImpressa, false, TOpcoesNotaFiscalTexto{}});
    else notasDesenhadas().remove(layout);
}

void RegistrarNotaFiscalTexto(int layout, TImpressaoNotasDesenhadas imprimir)
{
    RegistrarNotaFiscalTexto(layout, std::move(imprimir), TOpcoesNotaFiscalTexto{});
}

void RegistrarNotaFiscalTexto(int layout, TImpressaoNotasDesenhadas imprimir, TOpcoesNotaFiscalTexto opcoes)
{
    if (imprimir) notasDesenhadas().insert(layout, {std::move(imprimir), true, true, std::move(opcoes)});
    else notasDesenhadas().remove(layout);
}
