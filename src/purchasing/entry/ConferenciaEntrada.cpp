// The checks made when the header of an entry is posted, in their order: the apportionment
// of the header's expenses over the items, the party, cost centre and account, the return
// data, the NF-e key, the duplicate, the items, the cost difference, the instalments, the
// dates, the expenses, the totals and the freight type. They change only the datasets in
// memory; numbering, the invoice code and every write belong to the save.
#include "purchasing/entry/LancamentoEntrada.h"

#include "framework/business/CustoProduto.h"
#include "framework/business/Rateio.h"
#include "framework/data/ErroDataSet.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/documents/ChaveNFe.h"
#include "purchasing/entry/ConferenciaChaveTotais.h"
#include "purchasing/entry/TributosItemEntrada.h"

namespace {

QString formatoConferencia(const char *f, const Decimal &d) { return FormatarNumero(QString::fromLatin1(f), d); }

// The field name travels in the exception and comes out as the refusal's field in
// ConferirPostagem. It can be a column such as "nfparcod" or an edit box such as "EditContaCod".
void recusarCampo(const QString &mensagem, const char *campo) { throw ErroCaixaEntrada(mensagem, QLatin1String(campo)); }

} // namespace

// Trimmed because somaDespesas compares the result with a single letter, which a padded value
// would not equal. Each call runs a query.
QString TLancamentoEntrada::tratamentoOperacao(int operacao) const
{
    return SelecionarValor(QStringLiteral("select opnftrat from opnf where opnfcod = :0"), operacao).toString().trimmed();
}

// Adds nfodvc over the expense rows whose operation has the given treatment: "G" for the expenses
// spread over the items, "P" for those compared with the items' own nfivldespnrat. Rows are read
// by position, so the cursor of QueryNFOD is not moved, and an inactive dataset counts as zero.
Decimal TLancamentoEntrada::somaDespesas(const QString &tratamento) const
{
    Decimal soma;
    if (!QueryNFOD.ativo()) return soma;
    for (int i = 0; i < QueryNFOD.quantidadeRegistros(); ++i) {
        const int op = QueryNFOD.valorNaPosicao(i, QueryNFOD.campo(QStringLiteral("nfodopnfcod"))).toInt();
        if (tratamentoOperacao(op) == tratamento) soma += ValorDecimal(QueryNFOD.valorNaPosicao(i, QueryNFOD.campo(QStringLiteral("nfodvc"))));
    }
    return soma;
}

// Gives each item its part of the header's freight, insurance and other expenses, weighed by its
// nfivl against nfvlpro. The "G" expenses join nfvloutrasdesp before the spread: 30.00 of "G" and
// 20.00 in the header are shared out as 50.00. The shares are overwritten, not added to, so a
// second posting attempt does not count an expense twice.
void TLancamentoEntrada::RatearDespesasItens()
{
    const Decimal geral = somaDespesas(QStringLiteral("G"));
    const auto h = [this](const char *c) { return QueryNF.campo(QLatin1String(c)).decimal(); };
    const Decimal produtos = h("nfvlpro");
    const int atual = QueryNFI.posicao();
    for (QueryNFI.primeiro(); !QueryNFI.eof(); QueryNFI.proximo()) {
        // Totais keeps running sums, so the line is taken out with its old values here and put
        // back with its new ones after the save. Subtracting it after the edit would remove the
        // new shares instead and leave the sums wrong.
        Totais.somarLinha(QueryNFI, -1);
        QueryNFI.editar();
        const Decimal valor = QueryNFI.campo(QStringLiteral("nfivl")).decimal();
        QueryNFI.campo(QStringLiteral("nfivlfrete")).definirValor(QVariant::fromValue(ArredondarEntrada(CalcularRateio(h("nfvlfrete"), valor, produtos))));
        QueryNFI.campo(QStringLiteral("nfivlseguro")).definirValor(QVariant::fromValue(ArredondarEntrada(CalcularRateio(h("nfvlseguro"), valor, produtos))));
        QueryNFI.campo(QStringLiteral("nfivloutrasdesp"))
            .definirValor(QVariant::fromValue(ArredondarEntrada(CalcularRateio(geral + h("nfvloutrasdesp"), valor, produtos))));
        // the spread values change no tax: the entry rule is not asked again
        const auto antes = QueryNFI.antesGravar;
        QueryNFI.antesGravar = nullptr;
        try {
            QueryNFI.gravar();
        } catch (...) {
            // The rule goes back on the dataset on the failing path too, or later item edits would
            // be saved without it. Cancelling comes before the line is added again, so that Totais
            // gets back the same values that were subtracted. The rethrow leaves the cursor on the
            // item that failed.
            QueryNFI.antesGravar = antes;
            QueryNFI.cancelar();
            Totais.somarLinha(QueryNFI, 1);
            throw;
        }
        QueryNFI.antesGravar = antes;
        Totais.somarLinha(QueryNFI, 1);
    }
    if (atual >= 0) QueryNFI.irParaPosicao(atual);
}

// The expenses that are not spread are entered twice, as "P" rows of the invoice and as
// nfivldespnrat on the items, and the two sums must agree. Items with 30.00 and 20.00 need "P"
// rows adding up to 50.00. Both sides are rounded before the comparison, so fractions below the
// rounding do not refuse the entry.
void TLancamentoEntrada::ValidarDespesasNaoRateadas()
{
    Decimal naoRateadas;
    for (int i = 0; i < QueryNFI.quantidadeRegistros(); ++i)
        naoRateadas += ValorDecimal(QueryNFI.valorNaPosicao(i, QueryNFI.campo(QStringLiteral("nfivldespnrat"))));
    const Decimal parciais = somaDespesas(QStringLiteral("P")), gerais = somaDespesas(QStringLiteral("G"));
    if (ArredondarEntrada(naoRateadas) != ArredondarEntrada(parciais))
        throw Excecao(QStringLiteral("Erro no lançamento das despesas não rateadas.\r\nValor Despesas dos Itens:") + formatoConferencia("#,##0.00", naoRateadas)
                      + QStringLiteral("\r\nValor Despesas Lançado  :") + formatoConferencia("#,##0.00", parciais));
    // A "G" expense needs at least one item to carry it; without items the spread would have
    // nowhere to put the amount.
    if (gerais > Decimal() && QueryNFI.vazio()) throw Excecao(QStringLiteral("É necessário itens para se lançar despesas rateadas!"));
}

// ConferirPostagem asks for this only when the operation creates accounts, after it has made sure
// that there are instalments. Without that condition an invoice with no instalments would compare
// a sum of zero with its total.
void TLancamentoEntrada::ValidarTotalParcelas()
{
    Decimal soma;
    for (int i = 0; i < QueryCPRPg.quantidadeRegistros(); ++i) soma += ValorDecimal(QueryCPRPg.valorNaPosicao(i, QueryCPRPg.campo(QStringLiteral("cprpgv"))));
    if (ArredondarEntrada(soma) != ArredondarEntrada(QueryNF.campo(QStringLiteral("nfvl")).decimal()))
        throw Excecao(QStringLiteral("O valor total das parcelas não confere com o valor total da nota fiscal."));
}

// Pairs each header total with the sum of one item column. The order of the table matters, since
// the first differing pair is the one reported. Other expenses have no pair: RatearDespesasItens
// also puts the "G" expenses into nfivloutrasdesp, so its sum can rightly exceed nfvloutrasdesp.
void TLancamentoEntrada::ValidarTotaisItens()
{
    static const struct {
        const char *cabecalho, *item, *rotulo;
    } pares[] = {{"nfvlpro", "nfivl", "Vl Produtos"},          {"nfbcicms", "nfibcicms", "BC. ICMS"},
                 {"nfvlicms", "nfivlicms", "Vl. ICMS"},        {"nfbcicmsst", "nfibcicmsst", "BC ICMS ST"},
                 {"nfvlicmsst", "nfivlicmsst", "Vl. ICMS ST"}, {"nfvlseguro", "nfivlseguro", "Vl. Seguro"},
                 {"nfvldesc", "nfivldesc", "Vl. Desconto"},    {"nfvlipi", "nfivlipi", "Vl. IPI"},
                 {"nfvlisento", "nfivlisento", "Vl. Isento"}};
    std::vector<TTotalCabecalhoItens> totais;
    for (const auto &p : pares) {
        Decimal soma;
        for (int i = 0; i < QueryNFI.quantidadeRegistros(); ++i) soma += ValorDecimal(QueryNFI.valorNaPosicao(i, QueryNFI.campo(QLatin1String(p.item))));
        totais.push_back({QLatin1String(p.cabecalho), QString::fromUtf8(p.rotulo), QueryNF.campo(QLatin1String(p.cabecalho)).decimal(), soma});
    }
    ConferirTotaisCabecalho(totais);
}

// Compares the unit cost that each item would bring with the stock's current purchase cost. Items
// outside the limit are collected into one report, so the user sees them together and not one at
// each attempt. The shares written by RatearDespesasItens must already be on the items, because
// the cost policy is filled from the item row.
void TLancamentoEntrada::ValidarDiferencaCusto()
{
    if (!Operacao.flagVenda) return;   // "Calcula Custo"
    QStringList relatorio;
    // the company's limit as configured now: a change made while the entry is open counts
    const Decimal limite = ValorDecimal(
        SelecionarValor(QStringLiteral("select coalesce(confdifcustoentrada, 0) from conf where confempparcod = :0"), m_empresa));
    for (int i = 0; i < QueryNFI.quantidadeRegistros(); ++i) {
        // The cursor really moves here, because the policy is filled from the current row. It is
        // not put back, so after this method QueryNFI stands on the last item.
        QueryNFI.irParaPosicao(i);
        const int produto = QueryNFI.campo(QStringLiteral("nfiprocod")).inteiro();
        const Decimal atual = ValorDecimal(
            SelecionarValor(QStringLiteral("select estcustocompra from est where estprocod = :0 and estempparcod = :1 "), QVariantList{produto, m_empresa}));
        // the stock's cost is per base unit: the item's packages times their multiplier
        const Decimal mult = QueryNFI.campo(QStringLiteral("nfiuvemult")).decimal();
        // A missing or zero multiplier counts as 1, so the packages are then taken as base units.
        // Five packages of 12 give 60.
        const Decimal qtde = QueryNFI.campo(QStringLiteral("nfiqtde")).decimal() * (mult > Decimal() ? mult : Decimal(1));
        // Without a quantity there is no unit cost, and the division below would be by zero.
        if (qtde <= Decimal()) continue;
        auto politica = CriarPoliticaCusto(produto, parceiro());
        preencherPoliticaCusto(*politica, QueryNFI);
        politica->definirAproveitaCreditoPISCOFINS(QueryNFI.campo(QStringLiteral("nfiaprovcredpiscofins")).texto() == QLatin1String("S"));
        const Decimal custo = politica->custoCompra() / qtde;
        // A product with no current cost, or an item whose cost is not positive, has nothing to be
        // compared with and is left out.
        if (!(atual > Decimal()) || !(custo > Decimal())) continue;
        const Decimal a = atual.arredondado(4), c = custo.arredondado(4);
        // The percentage is taken over the invoice's cost, not the stock's, so a rise and a fall
        // of the same amount weigh differently. From 10.00 to 12.00 it is 2 / 12, or 16.67%; from
        // 12.00 to 10.00 it is 2 / 10, or 20%. A limit of 18 accepts the first and refuses the
        // second, and a difference equal to the limit passes.
        const Decimal e = (a - c).abs() / c * Decimal(100);
        if (e > limite) {
            const QString nome = SelecionarValor(QStringLiteral("select prodes from pro where procod = :0"), produto).toString();
            relatorio << QStringLiteral("-----------------------------------------") << QStringLiteral("Produto       : ") + nome
                      << QStringLiteral("Custo Atual   : ") + formatoConferencia("#,##0.0000", a)
                      << QStringLiteral("Custo da Nota : ") + formatoConferencia("#,##0.0000", c)
                      << QStringLiteral("Diferença : ") + formatoConferencia("#,##0.0000", e) + QStringLiteral("%");
        }
    }
    if (!relatorio.isEmpty())
        throw Excecao(QStringLiteral("Entrada não permitida.\r\nDiferença entre o custo atual e custo entrada fora dos limites estabelecidos.\r\n"
                                     "Limite estabelecido: ")
                      + formatoConferencia("#,##0.0000", limite) + QStringLiteral("%\r\n") + relatorio.join(QStringLiteral("\r\n")));
}

// The key is not asked for when the operation's status is "G", when the model does not begin with
// 55, or when the operation's emission type is "P". In those cases the field is left as typed.
void TLancamentoEntrada::ValidarChaveNFe()
{
    if (Operacao.status == QLatin1String("G") || Modelo.left(2) != QLatin1String("55")) return;
    if (SelecionarValor(QStringLiteral("select opnftipoemissaonf from opnf where opnfcod = :0"), operacao()).toString() == QLatin1String("P")) return;
    TCampo &campoChave = QueryNFE.campo(QStringLiteral("nfechave"));
    if (campoChave.texto().trimmed().isEmpty()) recusarCampo(QStringLiteral("Informe a chave da nota fiscal."), "nfechave");
    // Keeps the digits alone, so a key pasted in groups such as "3512 0455" becomes "35120455".
    // The digit positions that ConferirChaveNumeroSerie reads depend on this.
    QString chave;
    for (QChar ch : campoChave.texto())
        if (ch.isDigit()) chave += ch;
    // A browsing dataset must be put in edit state before its field can change; one already being
    // edited or inserted is left as it is. The cleaned key stays in memory for the save.
    if (QueryNFE.estado() == EstadoDataSet::Consulta) QueryNFE.editar();
    campoChave.definirValor(chave);
    ConferirChaveNumeroSerie(chave, QueryNF.campo(QStringLiteral("nfnum")).inteiro(), QueryNF.campo(QStringLiteral("nfserie")).texto());
}

// Runs the checks until one throws and turns the exception into a refusal; an empty result means
// that the entry may be saved. Values already written to the header and items stay there after a
// refusal, so a new attempt starts from them.
std::optional<TRecusaEntrada> TLancamentoEntrada::ConferirPostagem()
{
    const auto w = [this](const char *c, const QVariant &v) { QueryNF.campo(QLatin1String(c)).definirValor(v); };
    try {
        if (!editando()) throw Abortar();   // only an entry being typed is posted
        const QString &status = Operacao.status, &tipo = Operacao.tipoOperacao;
        w("nfespecie", Operacao.especie);
        // Must come before the cost and total checks, which read the shares it writes. With no
        // items it does nothing, and the lack of items is refused further down.
        RatearDespesasItens();
        if (Operacao.estoquePendente == QLatin1String("S"))
            informar(QStringLiteral("Foi selecionado uma operação que trata avaria.\r\nTodos os produtos serão laçados com o estoque \"Pendente\"."));
        if (operacao() <= 0) recusarCampo(QStringLiteral("Informe a operação da nota fiscal."), "nfopnfcod");
        if (parceiro() <= 0) recusarCampo(QStringLiteral("Informe o Parceiro da nota fiscal."), "nfparcod");
        if (CentroCusto <= 0) recusarCampo(QStringLiteral("Informe o Centro de Custo."), "EditCentroCustoCod");
        if (Conta <= 0) recusarCampo(QStringLiteral("Informe a Conta Gerencial."), "EditContaCod");
        if (GrupoDevolucaoVisivel) {
            if (QueryNF.campo(QStringLiteral("nfmotivdevolnfcod")).inteiro() <= 0)
                recusarCampo(QStringLiteral("Informe o Motivo da Devolução"), "nfmotivdevolnfcod");
            if (QueryNF.campo(QStringLiteral("nfrcaparcod")).inteiro() <= 0)
                recusarCampo(QStringLiteral("Informe o RCA da nota fiscal de venda."), "nfrcaparcod");
        }
        w("nfmodelo", Modelo.left(2));
        w("nf_cc_id", CentroCusto);
        w("nf_conta_id", Conta);
        ValidarChaveNFe();
        // "SA" marks the entry as already settled, "NA" as waiting. TDMAtuEntr lists the "NA" ones
        // as pending, so an entry that gets "SA" here does not wait for a release there.
        const bool sa = status == QLatin1String("C") || tipo == QLatin1String("AJ") || tipo == QLatin1String("PA") || tipo == QLatin1String("EF");
        w("nfsta", sa ? QStringLiteral("SA") : QStringLiteral("NA"));
        VerificarNotaCadastrada(true);
        if (QueryNFI.vazio()) throw Excecao(QStringLiteral("Informe os itens da nota fiscal."));
        ValidarDiferencaCusto();
        const QDateTime agora = this->agora();
        if (Operacao.geraContas && QueryCPRPg.vazio()) throw Excecao(QStringLiteral("Informe as condições de pagamento."));
        const QDate emissao = QueryNF.campo(QStringLiteral("nfdtemi")).data(), saida = QueryNF.campo(QStringLiteral("nfdtsai")).data();
        if (saida < emissao) recusarCampo(QStringLiteral("Data de emissão não pode ser posterior à data de saída."), "nfdtemi");
        if (emissao > agora.date()) recusarCampo(QStringLiteral("Data de emissão não pode ser posterior à data atual."), "nfdtemi");
        if (saida > agora.date()) recusarCampo(QStringLiteral("A data de saída não pode ser posterior à data atual."), "nfdtsai");
        // Up to 7 days pass without a question, 8 to 10 bring the first and 11 or more the second.
        // Issued on 1 March, a departure on 8 March is silent, on 9 March asks the first question
        // and on 12 March the second. Both let the user go on.
        const qint64 dias = emissao.daysTo(saida);
        if (dias > 7 && dias < 11
            && !perguntar(QStringLiteral("A data de saída pode estar errada. Ela supera em 7(sete) dias a data de emissão. Deseja continuar?")))
            throw Abortar();
        if (dias >= 11
            && !perguntar(QStringLiteral("A data de saída não pode exceder em mais de dez dias a data de emissão! Deseja lançar mesmo assim?")))
            throw Abortar();
        ValidarDespesasNaoRateadas();
        if (Operacao.geraContas) ValidarTotalParcelas();
        ValidarTotaisItens();
        if (status == QLatin1String("G") || status == QLatin1String("GC")) {
            if (QueryNF.campo(QStringLiteral("nftipofrete")).texto().trimmed().isEmpty()) recusarCampo(QStringLiteral("Informe o tipo de Frete"), "nftipofrete");
            // With freight type "F" a freight expense, an operation of type "CT", is expected
            // among the expense rows. Its absence only leads to a question, and only where the
            // company's conf_critica_tfrete is "S".
            if (QueryNF.campo(QStringLiteral("nftipofrete")).texto().trimmed() == QLatin1String("F")) {
                bool temConhecimento = false;
                for (int i = 0; i < QueryNFOD.quantidadeRegistros(); ++i) {
                    const int op = QueryNFOD.valorNaPosicao(i, QueryNFOD.campo(QStringLiteral("nfodopnfcod"))).toInt();
                    if (SelecionarValor(QStringLiteral("select opnftopnfcod from opnf where opnfcod = :0"), op).toString().trimmed() == QLatin1String("CT"))
                        temConhecimento = true;
                }
                const bool critica =
                    SelecionarValor(QStringLiteral("select conf_critica_tfrete from conf where confempparcod = :0"), m_empresa).toString() == QLatin1String("S");
                if (!temConhecimento && critica
                    && !perguntar(QStringLiteral("Nenhuma despesa com frete foi lançada.\r\nDeseja continuar para posterior lançamento de Conhecimento de Transporte?")))
                    throw Abortar();
            }
        }
        PreencherDataSaida();
        if (tipo == QLatin1String("DC"))
            w("nfsupparcod", SelecionarValor(QStringLiteral("select rcasupparcod from rca where rcaparcod = :0"),
                                             QueryNF.campo(QStringLiteral("nfrcaparcod")).inteiro()));
        w("nftipoemissao", Operacao.tipoEmissaoNF == QLatin1String("P") ? QStringLiteral("P") : QStringLiteral("T"));
        // Asked by operation type, whether or not the return group is visible, so the reason is
        // checked here even when the earlier block was skipped.
        if (tipo == QLatin1String("DC")) {
            if (QueryNF.campo(QStringLiteral("nfdevolnum")).inteiro() <= 0) recusarCampo(QStringLiteral("Informe o numero da nota de devolução."), "nfdevolnum");
            if (QueryNF.campo(QStringLiteral("nfdevolserie")).texto().trimmed().isEmpty())
                recusarCampo(QStringLiteral("Informe a serie da nota de devolução."), "nfdevolserie");
            if (QueryNF.campo(QStringLiteral("nfmotivdevolnfcod")).inteiro() <= 0)
                recusarCampo(QStringLiteral("Informe o motivo de devolução."), "nfmotivdevolnfcod");
        }
        if (QueryNF.campo(QStringLiteral("nfdtemi")).nulo()) recusarCampo(QStringLiteral("Field 'nfdtemi' must have a value"), "nfdtemi");
    } catch (const Abortar &) {
        // The flag set to true marks a refusal with nothing to show: the user answered no, or the
        // entry was not being edited.
        return TRecusaEntrada{QString(), QString(), true};
    } catch (const ErroCaixaEntrada &e) {
        // The specific exceptions are caught ahead of Excecao so that the field to point at is
        // kept. A refusal with an empty message is treated as silent too.
        return TRecusaEntrada{e.mensagem(), e.caixa(), e.mensagem().isEmpty()};
    } catch (const ErroDataSet &e) {
        return TRecusaEntrada{e.mensagem(), e.campo() ? e.campo()->nome() : QString(), false};
    } catch (const Excecao &e) {
        return TRecusaEntrada{e.mensagem(), QString(), false};
    }
    return std::nullopt;
}
