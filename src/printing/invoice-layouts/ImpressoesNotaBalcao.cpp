/*
 * Prints an invoice, its bank slips or its draft for one company, settling the printer and layout
 * before handing over to the shared printing functions. Printers are looked for from the most
 * specific setting to the most general, and the caller's escolher is asked only when the settings
 * give none. Each printing function returns a count, and 0 when there is nothing to print or no
 * printer. The boletos go bank by bank, as each bank may have its own layout and printer.
 */
#include "printing/invoice-layouts/ImpressoesNotaBalcao.h"

#include "printing/invoice-layouts/BoletosBancarios.h"

#include "finance/cash/ImpressaoCobranca.h"
#include "framework/core/Excecao.h"
#include "framework/data/DataSet.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/FiltroSQL.h"
#include "framework/output/ImpressaoTexto.h"
#include "framework/forms/Mensagem.h"
#include "printing/RascunhoNF.h"
#include "printing/invoice-layouts/NotasFiscaisTexto.h"

#include <QPair>

namespace {

// sql must take the company as its only parameter, :0, and select a single value.
QString ConfEmpresaBalcao(int empresa, const char *sql)
{
    return ValorTexto(SelecionarValor(QString::fromLatin1(sql), empresa)).trimmed();
}

} // namespace

// With several printers registered for the service, the row with the lowest esilay decides: of
// layouts 3 and 7, the printer of 3.
QString ImpressoraServicoEmpresa(int empresa, const QString &servico)
{
    return ValorTexto(SelecionarValor(QStringLiteral("select esiimp from esi where esiserv = :0 and esiempparcod = :1 order by esilay limit 1"),
                                      {servico, empresa}))
        .trimmed();
}

int ImprimirNFBalcao(int empresa, int nota, const std::function<QString()> &escolher)
{
    if (nota <= 0) return 0;
    // "S": the dispatcher asks for the printer of the invoice's layout and shows the count
    const bool escolhe = ConfEmpresaBalcao(empresa, "select conf_balcao_nf_escolhe_impr from conf where confempparcod = :0") == QLatin1String("S");
    // Stays as it is only when the company lets the dispatcher ask; escolher is not called in that
    // case.
    QString impressora = ImpressoraEscolhidaNF;
    if (!escolhe) {
        // the printer of the invoice's layout, else the company's "NF" printer, else the one
        // chosen; an invoice of several layouts, each with its printer, prints each on its own
        // (no printer given to the dispatcher)
        const QVariantList layouts =
            SelecionarValor(QStringLiteral("select count(*), count(*) filter (where trim(coalesce(elimp, '')) = ''), "
                                           "min(trim(coalesce(elimp, ''))) filter (where trim(coalesce(elimp, '')) <> '') "
                                           "from nf join vw_eol_impressao on eolopnfcod = nfopnfcod and eolempparcod = nfempparcod "
                                           "left join el on elempparcod = eolempparcod and ellaycod = eollaycod where nfcod = :0"),
                            nota)
                .toList();
        // True only for two or more layouts that all have a printer. With three layouts and one of
        // them blank it is false, and the whole invoice goes to a single printer.
        const bool cadaUmNaSua = ValorInteiro(layouts.value(0)) > 1 && ValorInteiro(layouts.value(1)) == 0;
        if (!cadaUmNaSua) {
            // The third value is the lowest printer name found, so it is trusted only when there
            // is exactly one layout. With none, or with several not all configured, the search
            // goes on to the company's printer.
            impressora = ValorInteiro(layouts.value(0)) == 1 ? ValorTexto(layouts.value(2)).trimmed() : QString();
            if (impressora.isEmpty()) impressora = ImpressoraServicoEmpresa(empresa, QStringLiteral("NF"));
            // The callback may be empty, and calling an empty std::function throws, hence the
            // test.
            if (impressora.isEmpty() && escolher) impressora = escolher();
            if (impressora.isEmpty()) return 0;
        } else {
            // Must be emptied: the starting value would make the dispatcher ask for a printer
            // instead of using each layout's own.
            impressora.clear();
        }
    }
    TFiltroSQL numero{QStringLiteral("nfcod = :0"), {nota}};
    // the draft flag: a draft layout still prints its draft under the series-G rule
    return ImprimirNotasFiscaisTexto(QString::number(empresa), {}, {}, numero, {}, QStringLiteral("S"), impressora, QString(), QStringLiteral("N"),
                                     QString(), escolhe ? 1 : 0, 1);
}

// A positive carregamento takes precedence and nota is then ignored.
int ImprimirBoletosCarregamento(int empresa, int carregamento, const QString &impressora, const std::function<void(const QString &)> &avisar,
                                int nota, const std::function<QString()> &escolher)
{
    if (carregamento <= 0 && nota <= 0) return 0;
    // a loading's invoices, or the one invoice of a sale without a loading
    const QString condicao = carregamento > 0 ? QStringLiteral("coalesce(nfpvcarcod, 0) = :1 ") : QStringLiteral("nfcod = :1 ");
    // The order by tcban first is what the grouping below relies on. The constant X in chk marks
    // every row for BoletosDasLinhas. A null instalment status counts as A and is kept. The
    // document joins number, series and instalment: 1234, series 1, instalment 2 give 1234-1/2,
    // and without a series 1234-/2.
    TDataSet selecao(QStringLiteral(
        "select cprpgdvenc as vencimento, cprdlan as lancamento, "
        "cast(cprdocnum || '-' || coalesce(cprdocserie, '') || '/' || cprpgcod as varchar(20)) as documento, cprpgv as valor, "
        "'X' as chk, tcban, tcdes, cprpgtccod as tccod, cprpgnn, cprpgcprcod, cprpgcod, c.parcod, c.pardes, c.parcnpjcpf, "
        "coalesce(r.parfan, '') as apelido, cliruacob, clibaicob, clicepcob, mundes, munufsigla, nfrcaparcod, nfpvcarcod "
        "from nf join cpr on cprnfcod = nfcod join cprpg on cprpgcprcod = cprcod and cprpgcprempparcod = cprempparcod "
        "join tc on tccod = cprpgtccod and tctdoc = 'BO' join par c on c.parcod = nfparcod left join cli on cliparcod = nfparcod "
        "left join mun on muncod = climuncodcob left join par r on r.parcod = nfrcaparcod "
        "where nfempparcod = :0 and coalesce(nfsta, '') <> 'EX' and coalesce(cprpgsta, 'A') not in ('D', 'X') "
        "and ") + condicao + QStringLiteral("order by tcban, cprpgdvenc, c.parcod, cprpgcprcod, cprpgcod"));
    // The choice of the second value must follow the same test as condicao, since :1 means a
    // loading in one and an invoice in the other.
    selecao.definirParametros(QVariantList{empresa, carregamento > 0 ? carregamento : nota});
    AbrirTabela(selecao);
    QList<QPair<int, QString>> bancos;
    for (int i = 0; i < selecao.quantidadeRegistros(); ++i) {
        const int banco = ValorInteiro(selecao.valorNaPosicao(i, *selecao.localizarCampo(QStringLiteral("tcban"))));
        // Adds a bank only when it differs from the last one, which gives distinct banks because
        // equal ones are adjacent: 1, 1, 3 becomes 1 and 3. The name comes from the first row of
        // each.
        if (bancos.isEmpty() || bancos.last().first != banco)
            bancos << qMakePair(banco, ValorTexto(selecao.valorNaPosicao(i, *selecao.localizarCampo(QStringLiteral("tcdes")))).trimmed());
    }
    if (bancos.isEmpty()) {
        // avisar also decides how an empty selection ends: with it an exception, without it a
        // quiet 0.
        if (avisar) throw Excecao(QStringLiteral("Não existem parcelas a serem impressas!"));
        return 0;
    }
    int impressos = 0;
    for (const auto &banco : std::as_const(bancos)) {
        // a bank without a layout: skipped before any printer or output, and said
        if (!BancoComLayoutBoleto(banco.first)) {
            MostrarMensagem(QStringLiteral("O banco %1 (\"%2\") não possui layout de boleto. Seus boletos não foram impressos.")
                                .arg(banco.first)
                                .arg(banco.second),
                            tmAdvertencia);
            continue;
        }
        // Starts afresh for each bank, so a printer found or chosen for one is not carried to the
        // next; escolher may be asked once per bank.
        QString destino = impressora.trimmed();
        // In the BO service esilay holds the bank code, so the bank's own printer is tried before
        // the company's general one.
        if (destino.isEmpty()) destino = ValorTexto(SelecionarValor(QStringLiteral("select esiimp from esi where esiserv = 'BO' and esiempparcod = :0 "
                                                                                   "and esilay = :1"),
                                                                    {empresa, banco.first}))
                                             .trimmed();
        if (destino.isEmpty()) destino = ImpressoraServicoEmpresa(empresa, QStringLiteral("BO"));
        if (destino.isEmpty() && escolher) destino = escolher();
        if (destino.isEmpty()) {
            MostrarMensagem(QStringLiteral("Nenhuma impressora foi escolhida para os boletos do \"%1\". Eles não foram impressos.").arg(banco.second),
                            tmAdvertencia);
            // Gives up this bank only; the others still print and count.
            continue;
        }
        // The count is taken from the rows of this bank, and the printing call that follows gets
        // the same single bank, because destino holds for it alone.
        impressos += BoletosDasLinhas(selecao, QStringLiteral("chk"), banco.first, empresa).impressos;
        ImprimirBoletosBancos(selecao, {banco}, destino, avisar, empresa);
    }
    return impressos;
}

int ImprimirRascunhoNF(int empresa, const QList<int> &notas, const QString &impressora, bool mensagem, bool autorizacao)
{
    if (impressora.trimmed().isEmpty()) return 0;
    const QString valor = ValorTexto(SelecionarValor(QStringLiteral("select conflayrascunho from conf where confempparcod = :0"), empresa)).trimmed();
    // Tells a setting that is no number from a real 0. Empty or non-numeric text leaves numero
    // false, the layout stays empty and the warning below shows the raw value.
    bool numero = false;
    const int familia = valor.toInt(&numero);
    const QString layout = numero ? LayoutRascunhoConf(familia) : QString();
    if (layout.isEmpty()) {
        // a value outside 1 to 7 prints nothing and says so
        MostrarMensagem(QStringLiteral("Layout: ") + valor + QStringLiteral(" não configurado no sistema."), tmAdvertencia);
        return 0;
    }
    const TSelecaoRascunhoNF selecao = TSelecaoRascunhoNF::Notas(empresa, notas);
    // Checked before printing so that an empty selection ends here. Its message depends on
    // mensagem, whereas the layout warning above is shown regardless.
    if (!ExisteRascunhoNF(selecao)) {
        if (mensagem) MostrarMensagem(QStringLiteral("Não existe nada a ser impresso."), tmInformacao);
        return 0;
    }
    return ImprimirRascunhosNF(layout, selecao, impressora, mensagem, autorizacao);
}
