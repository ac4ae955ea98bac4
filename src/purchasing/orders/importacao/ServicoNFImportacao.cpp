/*
 * Saves and cancels import entry invoices, together with the stock, payables, expense notes and
 * price suggestions that hang on them. The invoice lives in memory in m_dm, which the checks and
 * postings read and which Gravar also completes with number, codes and costs. Gravar loads the
 * operation, runs Validar, then writes everything in one transaction. Excluir undoes the stock and
 * payables in one transaction of its own and keeps the invoice row, marked 'EX'. Both take the
 * same advisory lock per company first, so a save and a cancel of one company never run side by
 * side. After a commit both reload the invoice from the database.
 */
#include "purchasing/orders/importacao/ServicoNFImportacao.h"

#include "framework/business/CalculoPreco.h"
#include "framework/business/ExpressoesEstoque.h"
#include "framework/business/LancamentoTitulos.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "purchasing/entry/SugestaoPreco.h"
#include "registers/products/records/MovimentoEstoque.h"
#include "registers/products/records/ReservaEstoque.h"

#include <algorithm>

namespace {

// History text of the stock movements: lancarEstoqueItem writes this one and Excluir the next,
// which tells an entry from its cancellation in the product's history.
const QString kHistoricoEntradaSNI = QStringLiteral("LANCAMENTO ENTRADA DE MERCADORIA");
const QString kHistoricoCancelamentoSNI = QStringLiteral("CANCELAMENTO DE ENTRADA DE MERCADORIA");

// the header columns this entry writes (a fixed list: no name ever comes from input)
const char *const kColunasNFSNI[] = {"nfcod", "nfempparcod", "nfparcod", "nfnum", "nfserie", "nfsta", "nfdtemi", "nfdtsai", "nfhrsai", "nfopnfcod",
                                  "nfespecie", "nftipoemissao", "nfmodelo", "nfvl", "nfvlpro", "nfbcicms", "nfvlicms", "nfbcicmsst", "nfvlicmsst",
                                  "nfvlfrete", "nfvlseguro", "nfvldesc", "nfvloutrasdesp", "nfvlipi", "nfvlisento", "nfvloutros", "nftipofrete",
                                  "nfpesobruto", "nfpesoliq", "nfvol", "nfespecievolume", "nfnumeracaovolume", "nftranspcod", "nfpccod",
                                  "nfarquivoxml", "nfcadusuparcod", "nfcadhorario", "nfsupparcod", "nfrcaparcod", "nfdevolnfcod", "nfmotivdevolnfcod",
                                  "nfobs"};
// A field missing from this list is silently left out of the insert, so a new item column has to
// be added here as well. Display fields such as prodes stay out on purpose of the table's shape.
// nficod is not listed because the database generates it and inserirSNI returns it.
const char *const kColunasNFISNI[] = {
    "nfinfcod", "nfinfempparcod", "nfinfparcod", "nfinfnum", "nfinfserie", "nfiseq", "nfiprocod", "nfiuvecod", "nfiuvedes", "nfiuveun", "nfiuvemult",
    "nfiqtde", "nfivlunit", "nfivltabunit", "nfivl", "nfivlfrete", "nfivlseguro", "nfivldesc", "nfivloutrasdesp", "nfivldespnrat",
    "nfivloutrasdespforn", "nfiforparcod", "nficfopcod", "nficstcod", "nficsosncod", "nfibcicms", "nfialiqicms", "nfivlicms", "nfifcpaliqicms",
    "nfifcpvlqicms", "nfibcfcp", "nfialiqcredsn", "nfivlcredicmssn", "nficstipicod", "nfibcipi", "nfialiqipi", "nfivlipi", "nficstpiscofinscod",
    "nfibcpis", "nfialiqpis", "nfivlpis", "nfibccofins", "nfialiqcofins", "nfivlcofins", "nfiimpbcii", "nfiimpaliqii", "nfiimpvlii",
    "nfiimpvlsiscomex", "nfiimpdecimportnum", "nfiimpdecimportdt", "nfiimpnumadicao", "nfiimpcodexportador", "nfiimpufdesembaraco",
    "nfiimplocaldesembaraco", "nfiimpdtdesembaraco", "nfivlisento", "nfivloutros", "nfiaprovcredicms", "nfiaprovcredipi", "nfiaprovcredpiscofins",
    "nficadusuparcod", "nficadhorario", "nfialtusuparcod", "nfialthorario", "nficustocompra", "nficustoreal", "nfivlvensug", "nfibcicmsst",
    "nfivlicmsst"};
// The nfodnf... columns repeat the key of the entry invoice; lancarDespesas fills them just before
// the insert, once number and code are known.
const char *const kColunasNFODSNI[] = {"nfodforparcod", "nfodnum", "nfodserie", "nfodnfempparcod", "nfodnfparcod", "nfodnfnum", "nfodnfserie", "nfodnfcod",
                                    "nfodopnfcod", "nfoddemi", "nfoddsai", "nfoddlan", "nfoddvenc", "nfodvc", "nfodbcicms", "nfodvicms", "nfodtccod",
                                    "nfodobs"};

// Inserts the row's values of the listed columns (those present and not null); the new
// row's value of `retorno` when asked.
QVariant inserirSNI(const char *tabela, const TLinhaImp &l, const auto &colunas, const char *retorno = nullptr)
{
    // nomes, marcas and valores grow together, one entry per column kept, so the nth name,
    // placeholder and value belong to each other.
    QStringList nomes, marcas;
    QVariantList valores;
    for (const char *c : colunas) {
        const QVariant v = l.value(QString::fromLatin1(c));
        // A column left out of the insert takes the database's default, which an explicit null
        // would override.
        if (!v.isValid() || v.isNull()) continue;
        nomes << QString::fromLatin1(c);
        // The placeholder is numbered by the values collected so far, not by the column's
        // position, so skipped columns leave no gap. With nfcod = 7, nfempparcod null and nfnum =
        // 120 the statement becomes (nfcod, nfnum) values (:0, :1).
        marcas << QLatin1Char(':') + QString::number(valores.size());
        valores << v;
    }
    const QString sql = QStringLiteral("insert into ") + QLatin1String(tabela) + QStringLiteral(" (") + nomes.join(QStringLiteral(", ")) +
                        QStringLiteral(") values (") + marcas.join(QStringLiteral(", ")) + QLatin1Char(')');
    if (!retorno) {
        ExecutarComando(sql, valores);
        return {};
    }
    // With a returning clause the insert yields a row, so it runs as a query and its single value
    // is handed back.
    return SelecionarValor(sql + QStringLiteral(" returning ") + QLatin1String(retorno), valores);
}

// Two-decimal text, used both in messages and by Validar to compare header and item totals.
QString fmt2SNI(const Decimal &d) { return d.paraTextoBR(2, true); }
// The two statuses under which an entry moves purchase and blocked quantities, and under which FOB
// freight is checked.
bool ehGSNI(const QString &status) { return status == QLatin1String("G") || status == QLatin1String("GC"); }
QDate dataLinhaSNI(const TLinhaImp &l, const char *c) { return l.value(QString::fromLatin1(c)).toDate(); }

// One header total and the item column whose sum must equal it. cabecalho also names the field
// handed to ErroCampoImportacao, and rotulo is the label the user reads.
struct TParTotalSNI {
    const char *cabecalho, *item, *rotulo;
};
// Validar walks this table in order and stops at the first difference, so a pair added here
// becomes a new check without further code.
const TParTotalSNI kTotaisSNI[] = {{"nfvlpro", "nfivl", "Valor Produtos"},   {"nfbcicms", "nfibcicms", "BC. ICMS"},
                             {"nfvlicms", "nfivlicms", "Vl. ICMS"},    {"nfbcicmsst", "nfibcicmsst", "BC. ICMS ST"},
                             {"nfvlicmsst", "nfivlicmsst", "Vl. ICMS ST"}, {"nfvlfrete", "nfivlfrete", "Frete"},
                             {"nfvlseguro", "nfivlseguro", "Seguro"},  {"nfvldesc", "nfivldesc", "Desconto"},
                             {"nfvlipi", "nfivlipi", "IPI"},           {"nfvlisento", "nfivlisento", "Isento"}};

} // namespace

void TServicoNFImportacao::Novo() { m_dm.NovoRegistro(); }

// Puts a loaded invoice in edit state. A header that already has a number is refused, so only one
// with nfnum still 0 can be altered.
void TServicoNFImportacao::Alterar()
{
    if (IntImp(m_dm.NF, QStringLiteral("nfnum")) > 0) throw Excecao(QStringLiteral("Não é possível alterar essa Nota Fiscal"));
    if (m_dm.NF.isEmpty()) throw Excecao(QStringLiteral("Não há nota fiscal para alterar."));
    m_dm.Estado = TDMImportacao::TEstado::Edicao;
}

// Refuses a declaration file already used by an invoice that is not cancelled; an invoice typed
// without a file passes. Gravar calls it again inside its transaction, because another station may
// have saved the same file since an earlier check.
void TServicoNFImportacao::VerificarArquivoXML(const QString &nome)
{
    if (nome.isEmpty()) return;
    // Both columns come back as one list. When no row matches the list is empty, r.value(0) is an
    // invalid value, and the check passes.
    const QVariantList r = SelecionarValor(QStringLiteral("select nfcod, nfnum from nf where nfarquivoxml = :0 and nfsta <> 'EX' order by nfcod limit 1"),
                                           nome)
                               .toList();
    if (ValorInteiro(r.value(0)) > 0)
        throw Excecao(QStringLiteral("O arquivo: \"") + nome + QStringLiteral("\" já foi utilizado na nota fiscal número: ") +
                      QString::number(ValorInteiro(r.value(1))));
}

// Looks for another live entry invoice with the same company, supplier, number and series.
// Comparing nfcod keeps an invoice that is already stored from being reported as a duplicate of
// itself.
void TServicoNFImportacao::VerificarNotaDuplicada(const TLinhaImp &nf)
{
    const int numero = IntImp(nf, QStringLiteral("nfnum")), parceiro = IntImp(nf, QStringLiteral("nfparcod"));
    const QString serie = TxtImp(nf, QStringLiteral("nfserie")).trimmed();
    // Without number, supplier and series there is nothing to compare yet, so an incomplete header
    // passes in silence.
    if (numero <= 0 || parceiro <= 0 || serie.isEmpty()) return;
    if (ExisteRegistro(QStringLiteral("select 1 from nf join opnf on opnfcod = nfopnfcod where nfempparcod = :0 and nfparcod = :1 and nfnum = :2 "
                                      "and nfserie = :3 and nfsta <> 'EX' and opnfnat = 'E' and nfcod <> :4"),
                       {nf.value(QStringLiteral("nfempparcod")), parceiro, numero, serie, IntImp(nf, QStringLiteral("nfcod"))}))
        throw Excecao(QStringLiteral("Nota Fiscal já cadastrada."));
}

// Finds the employee's latest import header still without a number in this company. The number 0
// is what marks it as pending, and ExcluirNotaPendente relies on the same mark.
int TServicoNFImportacao::NotaPendente(int empresa, int funcionario)
{
    return ValorInteiro(SelecionarValor(QStringLiteral("select nfcod from nf join opnf on opnfcod = nfopnfcod where nfempparcod = :0 and nfnum = 0 "
                                                       "and nftipoemissao = 'P' and nfsta <> 'EX' and opnfnat = 'E' and opnftopnfcod = 'IM' "
                                                       "and nfcadusuparcod = :1 order by nfcadhorario desc limit 1"),
                                        {empresa, funcionario}));
}

// Removes a pending header with its items, price suggestions and NF-e row. It returns without
// deleting anything when the header got a number in the meantime.
void TServicoNFImportacao::ExcluirNotaPendente(int nfcod, int empresa)
{
    // A local variable serves as the transaction's owner, since this method does not hand over an
    // object of the service.
    const int dono = 0;
    TControleTransacao::Executar(&dono, [&] {
        // only a header still without a number (a numbered one was saved meanwhile)
        if (ValorInteiro(SelecionarValor(QStringLiteral("select nfnum from nf where nfcod = :0 and nfempparcod = :1 for update"), {nfcod, empresa})) != 0)
            return;
        // The rows that carry the header's code go first and the header last. The row lock taken
        // by the select above lasts until the end of the transaction, so the number cannot change
        // between the check and these deletes.
        ExecutarComando(QStringLiteral("delete from nfisugpr where nfisugprnfcod = :0"), nfcod);
        ExecutarComando(QStringLiteral("delete from nfi where nfinfcod = :0"), nfcod);
        ExecutarComando(QStringLiteral("delete from nfe where nfenfcod = :0"), nfcod);
        ExecutarComando(QStringLiteral("delete from nf where nfcod = :0 and nfempparcod = :1 and nfnum = 0"), {nfcod, empresa});
    });
}

// Returns the question to put to the user, or an empty text when there is nothing to ask; it
// blocks nothing itself. Up to 7 days between the dates pass, 8 to 10 give the mild question and
// 11 or more the strong one. Issued on 1 March, an exit on 9 March is 8 days and one on 12 March
// is 11.
QString TServicoNFImportacao::PerguntaDataSaida(const QDate &emissao, const QDate &saida)
{
    if (!emissao.isValid() || !saida.isValid()) return QString();
    const qint64 d = emissao.daysTo(saida);
    // The larger limit is tested first; in the other order 11 days would already be caught by the
    // test for 8.
    if (d >= 11) return QStringLiteral("A data de saída não pode exceder em mais de dez dias a data de emissão! Deseja lançar mesmo assim?");
    if (d >= 8) return QStringLiteral("A data de saída pode estar errada. Ela supera em 7(sete) dias a data de emissão. Deseja continuar?");
    return QString();
}

// Decides by the function code in the employee's record: codes 1 and 16 may, other codes may not.
bool TServicoNFImportacao::PodeExcluirAtualizada(int funcionario)
{
    const int funcao = ValorInteiro(SelecionarValor(QStringLiteral("select funfunccod from fun where funparcod=:0"), funcionario));
    return funcao == 1 || funcao == 16;
}

// Stops a cancellation when the stock available now is smaller than what an item brought in. It
// works on the items in memory and throws at the first product that falls short.
void TServicoNFImportacao::VerificarEstoqueExclusao() const
{
    // Under status C the available stock is not checked at all.
    if (m_dm.OperacaoAtual.status == QLatin1String("C")) return;
    for (const TLinhaImp &i : m_dm.Itens) {
        const int produto = IntImp(i, QStringLiteral("nfiprocod"));
        // The item's quantity is in packages and stock is in units: 5 boxes of 12 need 60
        // available units, so 59 stop the cancellation.
        const Decimal q = DecImp(i, QStringLiteral("nfiqtde")) * DecImp(i, QStringLiteral("nfiuvemult"));
        const Decimal disp = ValorDecimal(SelecionarValor(
            QStringLiteral("select ") + ExpressaoEstoqueDisponivel() + QStringLiteral(" as qtde from est where estprocod =:0 and estempparcod =:1"),
            {produto, m_dm.empresa()}));
        if (disp < q)
            throw Excecao(QStringLiteral(" O produto: ") + QString::number(produto) + QStringLiteral(" - ") + TxtImp(i, QStringLiteral("prodes")) +
                          QStringLiteral(" não possui quantidade disponível compatível com a quantidade do item na nota fiscal.") +
                          QStringLiteral("\r\n Qtde. a ser excluída: ") + q.paraTexto() + QStringLiteral("\r\n Qtde. disponível em estoque: ") +
                          disp.paraTexto() +
                          QStringLiteral("\r\n Isso ocorreu provavelmente porque a quantidade de estoque liberada nessa nota está sendo utilizada "
                                         "em algum pedido de venda ou ordem de produção.") +
                          QStringLiteral("\r\n Verifique quais desses estão reservando a mercadoria e tente novamente."));
    }
}

// Throws whenever the invoice is linked to a freight document of the company. The query only
// fetches the document's number and supplier for the message, so the exception is raised even if
// it finds no row.
void TServicoNFImportacao::VerificarConhecimentoFrete() const
{
    const int cf = IntImp(m_dm.NF, QStringLiteral("nfconhecfretecod"));
    if (cf <= 0) return;
    const QVariantList r = SelecionarValor(QStringLiteral("select cfrete_conhecimento, (select pardes from par where parcod = cfrete_fornecedor_cod) "
                                                          "from cfrete where cfrete_id = :0 and cfrete_empparcod = :1"),
                                           {cf, m_dm.empresa()})
                               .toList();
    throw Excecao(QStringLiteral("Essa nota já está presente em um Conhecimento de frete. \r\nConhecimento: ") + ValorTexto(r.value(0)) +
                  QStringLiteral(" - ") + ValorTexto(r.value(1)));
}

// Checks the invoice in memory and throws at the first rule broken, so the order of the blocks
// decides which message the user sees. It reads OperacaoAtual, which must be loaded before. t0 is
// the moment that counts as today. Instalments are compared with the invoice at two decimals:
// three of 33,33 make 99,99 and do not pass for an invoice of 100,00.
void TServicoNFImportacao::Validar(const QDateTime &t0) const
{
    const TLinhaImp &nf = m_dm.NF;
    const RegistroOperacaoFiscal &op = m_dm.OperacaoAtual;
    // 1. required fields of the header
    if (IntImp(nf, QStringLiteral("nfopnfcod")) <= 0) throw ErroCampoImportacao(QStringLiteral("Preencha o campo: Operação"), QStringLiteral("nfopnfcod"));
    if (IntImp(nf, QStringLiteral("nfparcod")) <= 0) throw ErroCampoImportacao(QStringLiteral("Preencha o campo: Fornecedor"), QStringLiteral("nfparcod"));
    const QDate emissao = dataLinhaSNI(nf, "nfdtemi"), saida = dataLinhaSNI(nf, "nfdtsai");
    // ErroCampoImportacao carries the column name along with the message, so the error stays tied
    // to one field; rules that concern the whole invoice throw a plain Excecao.
    if (!emissao.isValid()) throw ErroCampoImportacao(QStringLiteral("Preencha o campo: Emissão"), QStringLiteral("nfdtemi"));
    // 2.
    if (m_dm.Parcelas.isEmpty() && op.geraContas) throw Excecao(QStringLiteral("Informe as condições de pagamento."));
    // 3. an empty exit date counts as the earliest date
    if (!saida.isValid() || saida < emissao)
        throw ErroCampoImportacao(QStringLiteral("Data de emissão não pode ser posterior à data de saída."), QStringLiteral("nfdtemi"));
    if (emissao > t0.date()) throw ErroCampoImportacao(QStringLiteral("Data de emissão não pode ser posterior à data atual."), QStringLiteral("nfdtemi"));
    // Both dates are compared with the day of t0 without its time, so an invoice issued or shipped
    // today passes at any hour.
    if (saida > t0.date()) throw ErroCampoImportacao(QStringLiteral("A data de saída não pode ser posterior à data atual."), QStringLiteral("nfdtsai"));
    // 6. the volume
    if (DecImp(nf, QStringLiteral("nfvol")) <= Decimal()) throw ErroCampoImportacao(QStringLiteral("Informe a Qtde do volume"), QStringLiteral("nfvol"));
    if (TxtImp(nf, QStringLiteral("nfespecievolume")).trimmed().isEmpty())
        throw ErroCampoImportacao(QStringLiteral("Informe a espécie do volume"), QStringLiteral("nfespecievolume"));
    if (TxtImp(nf, QStringLiteral("nfnumeracaovolume")).trimmed().isEmpty())
        throw ErroCampoImportacao(QStringLiteral("Informe a numeração do volume"), QStringLiteral("nfnumeracaovolume"));
    // 7. expenses typed per item against the notes not apportioned
    const Decimal I = m_dm.SomaItens("nfivldespnrat");
    // P adds the expense notes that are not apportioned and G the apportioned ones. A note whose
    // operation has another treatment enters neither sum.
    Decimal P, G;
    for (const TLinhaImp &d : m_dm.Despesas) {
        const QString t = TDMImportacao::TratamentoOperacao(IntImp(d, QStringLiteral("nfodopnfcod")));
        if (t == QLatin1String("P")) P += DecImp(d, QStringLiteral("nfodvc"));
        else if (t == QLatin1String("G")) G += DecImp(d, QStringLiteral("nfodvc"));
    }
    // The amounts typed on the items must account for the whole of the notes that are not
    // apportioned. Notes of 100,00 and 50,00 need items adding up to 150,00; both sides are
    // rounded to two decimals first.
    if (I.arredondadoPar(2) != P.arredondadoPar(2))
        throw Excecao(QStringLiteral("Erro no lançamento das despesas não rateadas.\r\nValor Despesas dos Itens:") + fmt2SNI(I) +
                      QStringLiteral("\r\nValor Despesas Lançado  :") + fmt2SNI(P));
    // An apportioned expense is spread over items, so with an empty item list it would have
    // nowhere to go.
    if (G > Decimal() && m_dm.Itens.isEmpty()) throw Excecao(QStringLiteral("É necessário itens para se lançar despesas rateadas!"));
    // 8.
    if (op.geraContas && m_dm.SomaParcelas().arredondadoPar(2) != m_dm.cab("nfvl").arredondadoPar(2))
        throw Excecao(QStringLiteral("O valor total das parcelas não confere com o valor total da nota fiscal."));
    // 9. header against items
    for (const TParTotalSNI &p : kTotaisSNI) {
        // The totals are compared as the formatted text shown in the message. Two amounts that
        // look the same at two decimals therefore never count as different.
        const QString cab = fmt2SNI(m_dm.cab(p.cabecalho)), itens = fmt2SNI(m_dm.SomaItens(p.item));
        if (cab != itens)
            throw ErroCampoImportacao(QStringLiteral("Campo :") + QString::fromUtf8(p.rotulo) +
                                          QStringLiteral(". Valor do cabeçalho difere do somatório dos ítens.\r\nVl. Cab. :") + cab +
                                          QStringLiteral("\r\nVl. Itens:") + itens,
                                      QString::fromLatin1(p.cabecalho));
    }
    // 10. FOB freight needs its expense note
    if (ehGSNI(op.status) && TxtImp(nf, QStringLiteral("nftipofrete")).trimmed() == QLatin1String("F")) {
        // True once an expense note has an operation of type CT. The short circuit in the loop
        // below spares the query for the remaining notes.
        bool frete = false;
        for (const TLinhaImp &d : m_dm.Despesas)
            frete = frete || ValorTexto(SelecionarValor(QStringLiteral("select opnftopnfcod from opnf where opnfcod = :0"), IntImp(d, QStringLiteral("nfodopnfcod"))))
                                     .trimmed() == QLatin1String("CT");
        // The company's setting is read only when no freight note was found, and only 'S' turns
        // the lack of one into an error.
        if (!frete &&
            ValorTexto(SelecionarValor(QStringLiteral("select conf_critica_tfrete from conf where confempparcod=:0"), m_dm.empresa())).trimmed() ==
                QLatin1String("S"))
            throw Excecao(QStringLiteral("Lance a despesa com o frete!"));
    }
}

// Validates, numbers and stores the invoice with everything that depends on it. conta and
// centroCusto are used for the supplier's payable alone; the expense notes take theirs from their
// own operations. On failure the database is rolled back and dm gets its earlier contents again.
void TServicoNFImportacao::Gravar(int conta, int centroCusto)
{
    TDMImportacao &dm = m_dm;
    // Validar and the posting methods all read OperacaoAtual, so the operation is loaded before
    // any of them runs.
    dm.CarregarOperacao();
    const RegistroOperacaoFiscal &op = dm.OperacaoAtual;
    // One server time serves the whole save: the date checks, the stock dates and the posting time
    // of the payables all agree, whatever the station's clock says.
    const QDateTime t0 = DataHoraServidor();
    Validar(t0);
    const QString tipo = op.tipoOperacao.trimmed();
    const int empresa = dm.empresa();
    // When the company requires approval of payables, the titles are posted in situation P and
    // without a document per instalment; otherwise in situation A with one each.
    const bool aprovacao = ValorTexto(SelecionarValor(QStringLiteral("select confusaautorizacaocpag from conf where confempparcod = :0"), empresa))
                               .trimmed() == QLatin1String("S");
    // what the posting changes in memory, given back on a rollback
    const TLinhaImp nfAntes = dm.NF;
    // Copies of the three lists and of the header are taken before the transaction, because the
    // steps below write codes, numbers and costs straight into dm.
    const QList<TLinhaImp> itensAntes = dm.Itens, despesasAntes = dm.Despesas, parcelasAntes = dm.Parcelas;
    try {
        TControleTransacao::Executar(this, [&] {
            // the company's lock first (the blocked stock is recomputed under it at the end), then
            // the invoice series the number comes from, then the items' stock rows in one sweep
            // in ascending product order (README of registers/products, the lock order)
            ExecutarComando(QStringLiteral("select pg_advisory_xact_lock(17104, :0)"), empresa);
            ExecutarComando(QStringLiteral("select f_travar_serie(:0, array[cast(:1 as integer)])"), {empresa, dm.NF.value(QStringLiteral("nfopnfcod"))});
            // Operations of type EF move no stock, and lancarEstoqueItem returns at once for them,
            // so their products are not locked.
            if (tipo != QLatin1String("EF")) {
                QList<int> produtos;
                for (const TLinhaImp &i : dm.Itens) produtos << IntImp(i, QStringLiteral("nfiprocod"));
                TravarEstoqueProdutos(empresa, produtos);
            }
            // nf is a reference to the header in dm, so what is inserted here is seen at once by
            // dm.cab and by the posting methods.
            TLinhaImp &nf = dm.NF;
            // 11 - 16: the header completed and numbered
            if (tipo == QLatin1String("AJ")) {
                // An adjustment is dated today whatever was typed. This happens after Validar,
                // which has judged the typed dates and totals.
                nf.insert(QStringLiteral("nfdtemi"), t0.date());
                nf.insert(QStringLiteral("nfdtsai"), t0.date());
                for (const char *c : {"nfbcicms", "nfvlicms", "nfbcicmsst", "nfvlicmsst", "nfvlfrete", "nfvlseguro", "nfvloutrasdesp", "nfvlipi", "nfvldesc"})
                    nf.insert(QString::fromLatin1(c), VDec(Decimal()));
                // With taxes, freight, expenses and discount cleared, the products' total and the
                // invoice's total are both the sum of the items: items of 40 and 60 give 100 in
                // each.
                nf.insert(QStringLiteral("nfvlpro"), VDec(dm.SomaItens("nfivl")));
                nf.insert(QStringLiteral("nfvl"), VDec(dm.SomaItens("nfivl")));
            }
            if (!dataLinhaSNI(nf, "nfdtsai").isValid()) nf.insert(QStringLiteral("nfdtsai"), nf.value(QStringLiteral("nfdtemi")));
            if (tipo == QLatin1String("DC"))
                nf.insert(QStringLiteral("nfsupparcod"), SelecionarValor(QStringLiteral("select rcasupparcod from rca where rcaparcod = :0"),
                                                                         nf.value(QStringLiteral("nfrcaparcod"))));
            nf.insert(QStringLiteral("nftipoemissao"), QStringLiteral("P"));
            // the same declaration file on a live invoice saved meanwhile
            VerificarArquivoXML(TxtImp(nf, QStringLiteral("nfarquivoxml")));
            // Number and series come back together as one row. They are fetched inside the
            // transaction, after the series was locked above.
            const QVariantList seq = SelecionarValor(QStringLiteral("select numero,serie from f_seqnf(:0,:1)"),
                                                     {empresa, nf.value(QStringLiteral("nfopnfcod"))})
                                         .toList();
            // Without a positive number the save stops here; the exception leaves the transaction
            // and nothing of the invoice is stored.
            if (ValorInteiro(seq.value(0)) <= 0) throw Excecao(QStringLiteral("Layout de impressão não informado na operação."));
            nf.insert(QStringLiteral("nfnum"), ValorInteiro(seq.value(0)));
            nf.insert(QStringLiteral("nfserie"), ValorTexto(seq.value(1)).trimmed());
            // A base without tax is not stored: a base of 1000 with a tax value of 0 is saved as
            // 0. The items get the same treatment further down, which keeps both sides alike.
            if (dm.cab("nfvlicms") <= Decimal()) nf.insert(QStringLiteral("nfbcicms"), VDec(Decimal()));
            // 17: the post rules of the header (items, species, status, apportionment)
            dm.AntesGravarCabecalho();
            // The code is drawn before the insert, since items, expense notes, the NF-e row and
            // the payable all need it. A sequence does not go back on a rollback, so a failed save
            // leaves a gap in the codes.
            const int nfcod = ValorInteiro(SelecionarValor(QStringLiteral("select nextval ('nf_nfcod_seq')")));
            nf.insert(QStringLiteral("nfcod"), nfcod);
            nf.insert(QStringLiteral("nfempparcod"), empresa);
            // These are read only now because number and series were set a few lines above; read
            // earlier they would hold what the header had before numbering.
            const int numero = IntImp(nf, QStringLiteral("nfnum")), parceiro = IntImp(nf, QStringLiteral("nfparcod"));
            const QString serie = TxtImp(nf, QStringLiteral("nfserie"));
            try {
                inserirSNI("nf", nf, kColunasNFSNI);
            } catch (const ErroBanco &e) {
                if (e.sqlstate() == QLatin1String("23505") && e.mensagem().contains(QLatin1String("nf_arquivoxml_vivo")))
                    VerificarArquivoXML(TxtImp(nf, QStringLiteral("nfarquivoxml")));
                throw;
            }
            // 18 - 22: the items with their costs
            const QString aprovPisCofins =
                ValorTexto(SelecionarValor(QStringLiteral("select empaprovcredpiscofins from emp where empparcod=:0"), empresa)).trimmed();
            // The products' total of the header is the base for each item's share of freight and
            // insurance.
            const Decimal produtos = dm.cab("nfvlpro");
            // Holds the generated nficod of each item at the same index as dm.Itens. The cost loop
            // uses codigos[k] together with dm.Itens[k], so neither list may be reordered in
            // between.
            QList<int> codigos;
            for (TLinhaImp &i : dm.Itens) {
                const int produto = IntImp(i, QStringLiteral("nfiprocod"));
                // An item may reach this point without a product of the company's register. The
                // exception undoes the header already inserted.
                if (produto <= 0)
                    throw Excecao(QStringLiteral("O item ") + QString::number(IntImp(i, QStringLiteral("nfiseq"))) + QStringLiteral(" - ") +
                                  TxtImp(i, QStringLiteral("prodes")) + QStringLiteral(" não tem produto associado."));
                // The items repeat the header's key, so they can only be completed after
                // numbering. They are changed in place, and the later steps read these values from
                // dm.
                i.insert(QStringLiteral("nfinfcod"), nfcod);
                i.insert(QStringLiteral("nfinfnum"), numero);
                i.insert(QStringLiteral("nfinfserie"), serie);
                i.insert(QStringLiteral("nfinfempparcod"), empresa);
                i.insert(QStringLiteral("nfinfparcod"), parceiro);
                i.insert(QStringLiteral("nficustocompra"), i.value(QStringLiteral("nfivl")));
                // The item's part of the products' total: 250 out of 1000 is 0.25, so freight of
                // 90 gives the item 22.50. A zero products' total gives share 0 instead of a
                // division by zero.
                const Decimal share = produtos.ehZero() ? Decimal() : DecImp(i, QStringLiteral("nfivl")) / produtos;
                // Freight and insurance are worked out again from the header here and replace what
                // the item held in these two fields.
                i.insert(QStringLiteral("nfivlfrete"), VDec((share * dm.cab("nfvlfrete")).arredondadoPar(2)));
                i.insert(QStringLiteral("nfivlseguro"), VDec((share * dm.cab("nfvlseguro")).arredondadoPar(2)));
                if (DecImp(i, QStringLiteral("nfivlicms")) <= Decimal()) i.insert(QStringLiteral("nfibcicms"), VDec(Decimal()));
                // An empty ICMS flag means the credit flags were not set on the item. All three
                // are then filled, two from the product's stock record and one from the company.
                // An item that has the ICMS flag keeps its three values untouched.
                if (TxtImp(i, QStringLiteral("nfiaprovcredicms")).isEmpty()) {
                    const QVariantList f = SelecionarValor(QStringLiteral("select estaprovcredicms, estaprovcredipi from est where estprocod =:0 and "
                                                                          "estempparcod =:1"),
                                                           {produto, empresa})
                                               .toList();
                    i.insert(QStringLiteral("nfiaprovcredicms"), ValorTexto(f.value(0)).trimmed());
                    i.insert(QStringLiteral("nfiaprovcredipi"), ValorTexto(f.value(1)).trimmed());
                    i.insert(QStringLiteral("nfiaprovcredpiscofins"), aprovPisCofins);
                }
                codigos << ValorInteiro(inserirSNI("nfi", i, kColunasNFISNI, "nficod"));
            }
            // the real cost from the stored item (the price module's rules), the sale value after it
            for (int k = 0; k < dm.Itens.size(); ++k) {
                TLinhaImp &i = dm.Itens[k];
                std::vector<Decimal> r;
                CalcularCustoItemNFRegistrado(nullptr, nullptr, nfcod, IntImp(i, QStringLiteral("nfiprocod")), QStringLiteral("R"), false, r);
                const Decimal real = r.empty() ? Decimal() : r.front();
                r.clear();
                CalcularCustoItemNFRegistrado(nullptr, nullptr, nfcod, IntImp(i, QStringLiteral("nfiprocod")), QStringLiteral("R"), false, r);
                i.insert(QStringLiteral("nficustoreal"), VDec(real));
                i.insert(QStringLiteral("nfivlvensug"), VDec(r.empty() ? Decimal() : r.front()));
                // The row is found by its generated code, which singles out one item even when the
                // same product appears twice in the invoice.
                ExecutarComando(QStringLiteral("update nfi set nficustoreal = :0, nfivlvensug = :1 where nficod = :2"),
                                {i.value(QStringLiteral("nficustoreal")), i.value(QStringLiteral("nfivlvensug")), codigos[k]});
            }
            // 25: stock, product by product in code order (two saves never cross on stock rows)
            QList<int> ordem;
            // Indexes are sorted instead of the items, so dm.Itens keeps its own order. Products
            // 30, 10 and 20 give the order 1, 2, 0.
            for (int k = 0; k < dm.Itens.size(); ++k) ordem << k;
            std::stable_sort(ordem.begin(), ordem.end(), [&dm](int a, int b) {
                return IntImp(dm.Itens[a], QStringLiteral("nfiprocod")) < IntImp(dm.Itens[b], QStringLiteral("nfiprocod"));
            });
            // This runs after the cost loop because the stock record receives nficustoreal, which
            // that loop has just written into the items.
            for (int k : ordem) lancarEstoqueItem(dm.Itens[k], t0);
            // 26 - 28: expense notes, NF-e row, the supplier's payable
            lancarDespesas(nfcod, t0, aprovacao);
            ExecutarComando(QStringLiteral("insert into nfe (nfenfcod, nfenfempparcod, nfenfparcod, nfenfnum, nfenfserie, nfecadhorario, nfecadusuparcod) "
                                           "values (:0, :1, :2, :3, :4, :5, :6)"),
                            {nfcod, empresa, parceiro, numero, serie, nf.value(QStringLiteral("nfcadhorario")), nf.value(QStringLiteral("nfcadusuparcod"))});
            // Even when the operation generates payables, an empty instalment list posts no title.
            if (op.geraContas && !dm.Parcelas.isEmpty()) lancarTitulo(nfcod, conta, centroCusto, t0, aprovacao);
            // 29
            if (tipo == QLatin1String("DC") && IntImp(nf, QStringLiteral("nfdevolnfcod")) > 0)
                ExecutarComando(QStringLiteral("update nf set nfvlcreddevol = coalesce(nfvlcreddevol,0) + :0 where nfcod = :1"),
                                {nf.value(QStringLiteral("nfvl")), nf.value(QStringLiteral("nfdevolnfcod"))});
            // 23: the price suggestions, inside the same transaction
            const TServicoLancarSugestaoPreco sugestao(nfcod);
            for (const TLinhaImp &i : dm.Itens) {
                // Units brought in by the item, packages times units per package. The suggestion
                // needs a cost per unit: a real cost of 600 for 5 boxes of 12 gives 600 / 60 = 10.
                // Zero units give a cost of zero rather than a division by zero.
                const Decimal base = DecImp(i, QStringLiteral("nfiuvemult")) * DecImp(i, QStringLiteral("nfiqtde"));
                sugestao.LancarItem(IntImp(i, QStringLiteral("nfiseq")), IntImp(i, QStringLiteral("nfiprocod")), IntImp(i, QStringLiteral("nfiuvecod")),
                                    base.ehZero() ? Decimal() : DecImp(i, QStringLiteral("nficustoreal")) / base, empresa);
            }
            // 31
            ExecutarComando(QStringLiteral("select f_tratar_bloqueada(:0)"), empresa);
            // Optional hook, called as the last step before the commit. An exception thrown by it
            // undoes the whole save like any other.
            if (AntesConfirmar) AntesConfirmar();
        });
    } catch (...) {
        // The rollback covers only the database. Without this the window would keep a number,
        // codes and costs of an invoice that does not exist, and a second attempt would start from
        // them.
        dm.NF = nfAntes;
        dm.Itens = itensAntes;
        dm.Despesas = despesasAntes;
        dm.Parcelas = parcelasAntes;
        throw;
    }
    // dm.NF still holds the code assigned above; the reload replaces the values in memory with
    // those actually stored.
    const int nfcod = dm.nfcod();
    dm.Abrir(nfcod);
}

// Posts one item: first a stock movement, then a single update of the product's stock row whose
// assignments depend on the operation. It reads number, supplier and costs from dm, so it must run
// after the header is numbered and the costs are calculated.
void TServicoNFImportacao::lancarEstoqueItem(const TLinhaImp &i, const QDateTime &t0) const
{
    const RegistroOperacaoFiscal &op = m_dm.OperacaoAtual;
    const QString tipo = op.tipoOperacao.trimmed(), status = op.status.trimmed();
    if (tipo == QLatin1String("EF")) return;
    const TLinhaImp &nf = m_dm.NF;
    // q is the quantity in units, used for the stock columns and as divisor of the unit costs. The
    // movement takes packages and multiplier separately.
    const Decimal mult = DecImp(i, QStringLiteral("nfiuvemult")), qtde = DecImp(i, QStringLiteral("nfiqtde")), q = mult * qtde;
    TMovimentoEstoque m;
    m.empresa = m_dm.empresa();
    m.produto = IntImp(i, QStringLiteral("nfiprocod"));
    m.embalagem = IntImp(i, QStringLiteral("nfiuvecod"));
    m.descricaoEmbalagem = TxtImp(i, QStringLiteral("nfiuvedes"));
    m.unidade = TxtImp(i, QStringLiteral("nfiuveun"));
    m.multiplicador = mult;
    // An operation without a nature is posted as an entry.
    m.natureza = op.natureza.isEmpty() ? QStringLiteral("E") : op.natureza;
    m.especie = status;
    m.quantidade = qtde;
    m.origem = m_titulo;
    m.historico = kHistoricoEntradaSNI;
    m.documento = IntImp(nf, QStringLiteral("nfnum"));
    m.funcionario = m_dm.funcionario();
    m.parceiro = IntImp(nf, QStringLiteral("nfparcod"));
    m.operacao = op.codigo;
    m.tipo = QStringLiteral("ENTRADA MERCADORIA");
    LancarMovimentoEstoque(m);

    // Assigning the column to itself changes nothing but keeps the set list from ever being empty,
    // so the update stays valid when no condition below applies.
    QStringList partes{QStringLiteral("estappcod = estappcod")};
    QVariantList a;
    // column = the bound value, cast to the column's kind
    const auto parte = [&partes, &a](const char *coluna, const QVariant &v, const char *tipo = "numeric") {
        // The placeholder takes the size of the list before the value is appended, which is the
        // index the value is about to get. Swapping these two steps would shift every parameter by
        // one.
        partes << QString::fromLatin1(coluna) + QStringLiteral(" = cast(:") + QString::number(a.size()) + QStringLiteral(" as ") +
                      QLatin1String(tipo) + QLatin1Char(')');
        a << v;
    };
    const auto soma = [&partes, &a](const char *coluna, const char *sinal, const Decimal &v) {
        // The sum is done by the database on the column's current value, not on a figure read
        // earlier, so the row's other movements are kept.
        partes << QString::fromLatin1(coluna) + QStringLiteral(" = ") + QString::fromLatin1(coluna) + QLatin1Char(' ') + QLatin1String(sinal) +
                      QStringLiteral(" cast(:") + QString::number(a.size()) + QStringLiteral(" as numeric)");
        a << VDec(v);
    };
    if (ehGSNI(status)) {
        // For an operation with flagPedido the goods were counted as on order; their arrival takes
        // them off estqtdecompra. Excluir adds them back under the same flag.
        if (op.flagPedido) soma("estqtdecompra", "-", q);
        // Adjustments (AJ) and type PA neither raise the blocked stock nor replace the data of the
        // product's last entry.
        if (tipo != QLatin1String("AJ") && tipo != QLatin1String("PA")) {
            // The goods enter as blocked quantity. Excluir takes them out of the same column only
            // while the invoice's status is still 'NA'.
            soma("estqtdebloq", "+", q);
            parte("estdtultentr", t0.date(), "date");
            parte("estnfultentr", IntImp(nf, QStringLiteral("nfnum")), "integer");
            parte("estforparcodultentr", IntImp(nf, QStringLiteral("nfparcod")), "integer");
            parte("estserieultentr", TxtImp(nf, QStringLiteral("nfserie")), "text");
            parte("estqtdeultentr", VDec(q));
        }
    }
    // For type DC the quantity is also added to estqtdepend, but only if the return reason on the
    // header is marked 'S'; the reason is queried only for that type.
    if (tipo == QLatin1String("DC") &&
        ValorTexto(SelecionarValor(QStringLiteral("select tdvnf_trataavaria from tdvnf where tdvnf_id = :0"), nf.value(QStringLiteral("nfmotivdevolnfcod"))))
                .trimmed() == QLatin1String("S"))
        soma("estqtdepend", "+", q);
    // These columns are mostly amounts per unit, so an item without units is skipped and the
    // figures of the earlier entry stay.
    if (op.flagVenda && !q.ehZero()) {
        const auto d = [&i](const char *c) { return DecImp(i, QString::fromLatin1(c)); };
        // The item's amounts cover its whole quantity: 600 for 60 units is stored as 10.
        parte("estvlnfultentr", VDec(d("nfivl") / q));
        parte("estvlfreteultentr", VDec(d("nfivlfrete") / q));
        parte("estvldescultentr", VDec(d("nfivldesc") / q));
        // Rates are stored as they are, since a percentage does not depend on the quantity.
        parte("estperccredipiultentr", VDec(d("nfialiqipi")));
        parte("estvlipiultentr", VDec(d("nfivlipi") / q));
        parte("estvlstultentr", VDec(d("nfivlicmsst") / q));
        parte("estvloutrosdespfornultentr", VDec(d("nfivloutrasdespforn") / q));
        // Other expenses, expenses not apportioned and insurance share one column;
        // restaurarUltimaEntrada adds up the same three.
        parte("estvloutrosultentr", VDec((d("nfivloutrasdesp") + d("nfivldespnrat") + d("nfivlseguro")) / q));
        parte("estcustocompra", VDec(d("nficustocompra") / q));
        parte("estperccredicmsultentr", VDec(d("nfialiqicms")));
        parte("estvlcredicmsultentr", VDec(d("nfivlicms") / q));
        parte("estperccredpiscofinsultentr", VDec(d("nfialiqpis") + d("nfialiqcofins")));
        parte("estvlcredpiscofinsultentr", VDec((d("nfivlpis") + d("nfivlcofins")) / q));
        parte("estcustoreal", VDec(d("nficustoreal") / q));
        parte("estvlcredipiultentr", VDec(d("nfivlipi") / q));
    }
    // Product and company are appended last, so they are always the final two parameters. With
    // three values before them the where clause uses :3 and :4.
    a << IntImp(i, QStringLiteral("nfiprocod")) << m_dm.empresa();
    ExecutarComando(QStringLiteral("update est set ") + partes.join(QStringLiteral(", ")) + QStringLiteral(" where estprocod = :") +
                        QString::number(a.size() - 2) + QStringLiteral(" and estempparcod = :") + QString::number(a.size() - 1),
                    a);
}

// Stores each expense note under the entry invoice and, where its operation asks for it, posts a
// payable to the note's own supplier. The notes are changed in place in dm; if the save fails,
// Gravar puts back its copies.
void TServicoNFImportacao::lancarDespesas(int nfcod, const QDateTime &t0, bool aprovacao) const
{
    const TLinhaImp &nf = m_dm.NF;
    for (TLinhaImp &d : const_cast<TDMImportacao &>(m_dm).Despesas) {
        d.insert(QStringLiteral("nfodnfnum"), nf.value(QStringLiteral("nfnum")));
        d.insert(QStringLiteral("nfodnfserie"), nf.value(QStringLiteral("nfserie")));
        d.insert(QStringLiteral("nfodnfparcod"), nf.value(QStringLiteral("nfparcod")));
        d.insert(QStringLiteral("nfodnfempparcod"), m_dm.empresa());
        d.insert(QStringLiteral("nfodnfcod"), nfcod);
        // A posting date already on the note is kept.
        if (!d.value(QStringLiteral("nfoddlan")).isValid()) d.insert(QStringLiteral("nfoddlan"), t0);
        inserirSNI("nfod", d, kColunasNFODSNI);
        const int op = IntImp(d, QStringLiteral("nfodopnfcod"));
        // Only operations with opnfcpr = 'S' create a payable; for the others the stored note is
        // all there is.
        if (ValorTexto(SelecionarValor(QStringLiteral("Select opnfcpr from opnf where opnfcod = :0"), op)).trimmed() != QLatin1String("S")) continue;
        TTituloLancamento t;
        t.empresa = m_dm.empresa();
        t.tipo = QStringLiteral("CPF");
        t.modg = QStringLiteral("OD");
        // The debt is with the supplier of the expense, for instance a carrier, not with the
        // supplier of the goods. Excluir later finds this payable by that supplier, the note's
        // number and its series.
        t.parceiro = t.devedor = IntImp(d, QStringLiteral("nfodforparcod"));
        t.docnum = IntImp(d, QStringLiteral("nfodnum"));
        t.docserie = TxtImp(d, QStringLiteral("nfodserie")).trimmed();
        // The title's document is the expense note, while this field carries the number of the
        // entry invoice it belongs to.
        t.notaFiscal = QString::number(IntImp(nf, QStringLiteral("nfnum")));
        t.lancamento = t0;
        t.emissao = dataLinhaSNI(d, "nfoddemi");
        t.valor = DecImp(d, QStringLiteral("nfodvc"));
        // Account and cost centre come from the operation of the expense, not from the ones handed
        // to Gravar.
        t.conta = ValorInteiro(SelecionarValor(QStringLiteral("select opnf_conta_id from opnf where opnfcod=:0"), op));
        t.centroCusto = ValorInteiro(SelecionarValor(QStringLiteral("select opnf_cc_id from opnf where opnfcod=:0"), op));
        t.observacao = QStringLiteral("Referente a despesas de entrada de Mercadorias");
        t.observacaoDocumento = TxtImp(d, QStringLiteral("nfodobs"));
        t.documentoPorParcela = !aprovacao;
        t.situacao = aprovacao ? QStringLiteral("P") : QStringLiteral("A");
        // An expense note is paid at once: a single instalment, number 1, with the full value and
        // the note's due date.
        t.parcelas.append({1, IntImp(d, QStringLiteral("nfodtccod")), t.valor, dataLinhaSNI(d, "nfoddvenc")});
        LancamentoTitulos().LancarTitulo(t);
    }
}

// Posts the supplier's payable for the goods, one title with all the instalments in dm. Gravar
// calls it only when the operation generates payables and there are instalments.
void TServicoNFImportacao::lancarTitulo(int nfcod, int conta, int centroCusto, const QDateTime &t0, bool aprovacao) const
{
    const TLinhaImp &nf = m_dm.NF;
    TTituloLancamento t;
    t.empresa = m_dm.empresa();
    t.tipo = QStringLiteral("CPF");
    t.modg = QStringLiteral("NF");
    t.parceiro = t.devedor = IntImp(nf, QStringLiteral("nfparcod"));
    t.docnum = IntImp(nf, QStringLiteral("nfnum"));
    t.docserie = TxtImp(nf, QStringLiteral("nfserie")).trimmed();
    t.notaFiscal = QString::number(t.docnum);
    t.nfcod = nfcod;
    t.lancamento = t0;
    t.emissao = dataLinhaSNI(nf, "nfdtemi");
    t.conta = conta;
    t.centroCusto = centroCusto;
    t.observacao = QStringLiteral("Referente a entrada de Mercadoria");
    t.observacaoDocumento = QStringLiteral("Lancamento automatico ref despesas entrada mercadoria");
    t.documentoPorParcela = !aprovacao;
    t.situacao = aprovacao ? QStringLiteral("P") : QStringLiteral("A");
    // Instalments are numbered again from 1 in list order, whatever number was typed: 1, 3 and 4
    // are posted as 1, 2 and 3.
    int k = 0;
    for (const TLinhaImp &p : m_dm.Parcelas) {
        const Decimal v = DecImp(p, QStringLiteral("cprpgv"));
        // The title's value is built from the instalments, not taken from the header. Validar has
        // already made sure that the two agree at two decimals.
        t.valor += v;
        t.parcelas.append({++k, IntImp(p, QStringLiteral("cprpgtccod")), v, dataLinhaSNI(p, "cprpgdvenc")});
    }
    LancamentoTitulos().LancarTitulo(t);
}

// Builds the part of Excluir's stock update that puts back the product's last entry from the
// invoice before the one cancelled. The result starts with a comma, ready to follow an existing
// assignment, and its values are appended to a. An empty text means the last entry data stay as
// they are.
QString TServicoNFImportacao::restaurarUltimaEntrada(int produto, int nfcod, QVariantList &a) const
{
    if (!m_dm.OperacaoAtual.flagVenda) return QString();
    // Latest entries of the product first, by issue date and then by code. The cancelled invoice
    // is not yet marked 'EX' when this runs, so it takes part in the query.
    auto c = AbrirConsulta(QStringLiteral("select nficustoreal, nfinfnum, nfinfserie, nfinfparcod, nfcod, nfdtemi, nfiqtde, nfiuvemult, nfivl, "
                                          "nfivlfrete, nfivlipi, nfivldesc, nfivlicmsst, nfivloutrasdesp, nficustocompra, nfivldespnrat, nfialiqicms, "
                                          "nfivlicms, nfivlseguro, nfialiqpis, nfialiqcofins, nfivlpis, nfivlcofins from nfi join nf on nfcod = nfinfcod "
                                          "join opnf on opnfcod = nfopnfcod where nfiprocod = :0 and nfinfempparcod = :1 and nfsta <> 'EX' "
                                          "and opnfnat = 'E' and opnftopnfcod <> 'AJ' and opnfsta in ('GC','G') and opnfcv = 'S' "
                                          "order by nfdtemi desc, nfcod desc limit 3"),
                           {produto, m_dm.empresa()});
    c->primeiro();
    // Appends a value and returns its placeholder cast to numeric. Numbering continues from what
    // the caller already put in the list, so the two parts of the statement share one sequence.
    const auto marca = [&a](const QVariant &v) {
        a << v;
        return QStringLiteral("cast(:") + QString::number(a.size() - 1) + QStringLiteral(" as numeric)");
    };
    if (!c->eof() && c->inteiro(QStringLiteral("nfcod")) != nfcod) return QString();   // the last entry is another invoice
    // The first row belongs to the invoice being cancelled; the next one supplies the data to put
    // back.
    if (!c->eof()) c->proximo();
    // With no earlier entry the columns are cleared: amounts to zero, date and invoice number to
    // null. No parameter is added in this case.
    if (c->eof())
        return QStringLiteral(", estcustoreal = 0, estvlnfultentr = 0, estvlfreteultentr = 0, estvldescultentr = 0, estvlipiultentr = 0, "
                              "estvlstultentr = 0, estvloutrosultentr = 0, estcustocompra = 0, estperccredicmsultentr = 0, estvlcredicmsultentr = 0, "
                              "estperccredpiscofinsultentr = 0, estvlcredpiscofinsultentr = 0, estforparcodultentr = 0, estqtdeultentr = 0, "
                              "estdtultentr = null, estnfultentr = null");
    const Decimal q = c->decimal(QStringLiteral("nfiqtde"));
    const auto d = [&c](const char *n) { return c->decimal(QString::fromLatin1(n)); };
    // A stored entry with zero quantity gives zero instead of a division by zero.
    const auto porUnidade = [&](const Decimal &v) { return VDec(q.ehZero() ? Decimal() : v / q); };
    QString r;
    r += QStringLiteral(", estvlnfultentr = ") + marca(porUnidade(d("nfivl")));
    r += QStringLiteral(", estvlfreteultentr = ") + marca(porUnidade(d("nfivlfrete")));
    r += QStringLiteral(", estvldescultentr = ") + marca(porUnidade(d("nfivldesc")));
    r += QStringLiteral(", estvlipiultentr = ") + marca(porUnidade(d("nfivlipi")));
    r += QStringLiteral(", estvlstultentr = ") + marca(porUnidade(d("nfivlicmsst")));
    r += QStringLiteral(", estvloutrosultentr = ") + marca(porUnidade(d("nfivloutrasdesp") + d("nfivldespnrat") + d("nfivlseguro")));
    r += QStringLiteral(", estvlcredicmsultentr = ") + marca(porUnidade(d("nfivlicms")));
    r += QStringLiteral(", estvlcredpiscofinsultentr = ") + marca(porUnidade(d("nfivlpis") + d("nfivlcofins")));
    r += QStringLiteral(", estcustocompra = ") + marca(VDec(d("nficustocompra")));
    r += QStringLiteral(", estperccredicmsultentr = ") + marca(VDec(d("nfialiqicms")));
    r += QStringLiteral(", estperccredpiscofinsultentr = ") + marca(VDec(d("nfialiqpis") + d("nfialiqcofins")));
    // The last entry's quantity is kept in units, so packages are multiplied by units per package:
    // 12 times 5 gives 60.
    r += QStringLiteral(", estqtdeultentr = ") + marca(VDec(d("nfiuvemult") * q));
    // Date, numbers and series are appended by hand because marca casts everything to numeric. The
    // value goes in first, hence the size minus 1 in the placeholder.
    a << c->valor(QStringLiteral("nfdtemi"));
    r += QStringLiteral(", estdtultentr = cast(:") + QString::number(a.size() - 1) + QStringLiteral(" as date)");
    a << c->inteiro(QStringLiteral("nfinfnum"));
    r += QStringLiteral(", estnfultentr = cast(:") + QString::number(a.size() - 1) + QStringLiteral(" as integer)");
    a << c->inteiro(QStringLiteral("nfinfparcod"));
    r += QStringLiteral(", estforparcodultentr = cast(:") + QString::number(a.size() - 1) + QStringLiteral(" as integer)");
    a << c->texto(QStringLiteral("nfinfserie"));
    r += QStringLiteral(", estserieultentr = cast(:") + QString::number(a.size() - 1) + QStringLiteral(" as text)");
    return r;
}

// Cancels the stored invoice: reverses the stock, takes out the lots, deletes the payables and
// marks the header 'EX'. The items and the expense notes themselves are not deleted. Any exception
// inside the transaction leaves everything as it was.
void TServicoNFImportacao::Excluir()
{
    TDMImportacao &dm = m_dm;
    const int nfcod = dm.nfcod(), empresa = dm.empresa();
    if (nfcod <= 0) throw Excecao(QStringLiteral("Não há nota fiscal para excluir."));
    // Only emission type T can be cancelled here; invoices of type P, the type Gravar writes, are
    // refused.
    if (TxtImp(dm.NF, QStringLiteral("nftipoemissao")).trimmed().toUpper() != QLatin1String("T"))
        throw Excecao(QStringLiteral("Não é possível excluir uma nota impressa em próprio formulário nessa rotina."));
    // Status, type and flags of the operation decide below which stock columns are reversed, so
    // they are loaded first.
    dm.CarregarOperacao();
    const RegistroOperacaoFiscal &op = dm.OperacaoAtual;
    const QString tipo = op.tipoOperacao.trimmed(), status = op.status.trimmed();
    TControleTransacao::Executar(this, [&] {
        // the company's lock first (the blocked stock is recomputed under it at the end), then
        // the invoice, then its stock rows
        ExecutarComando(QStringLiteral("select pg_advisory_xact_lock(17104, :0)"), empresa);
        // the invoice locked and its status read again: two stations cancel it once
        const QString sta = ValorTexto(SelecionarValor(QStringLiteral("select nfsta from nf where nfcod = :0 and nfempparcod = :1 for update"),
                                                       {nfcod, empresa}))
                                .trimmed();
        // A second station waits at the row lock above; when the first one commits, it reads 'EX'
        // here and stops before touching the stock again.
        if (sta == QLatin1String("EX")) throw Excecao(QStringLiteral("Esta Nota Fiscal já foi excluída!"));
        const int numero = IntImp(dm.NF, QStringLiteral("nfnum"));
        // payable documents no longer open (paid, renegotiated ...) stop the cancel
        const QString fechado = ValorTexto(SelecionarValor(
            QStringLiteral("select min(doccod || ' (' || docsta || ')') from doc join cde on cdedoccod = doccod and cdecprpgcprempparcod = docempparcod "
                           "join cpr on cprcod = cdecprpgcprcod and cprempparcod = cdecprpgcprempparcod "
                           "where cprempparcod = :0 and docsta <> 'LA' and (cprnfcod = :1 or exists (select 1 from nfod where nfodnfcod = :2 "
                           "and nfodforparcod = cprparcod and nfodnum = cprdocnum and nfodserie = cprdocserie))"),
            {empresa, nfcod, nfcod}));
        // Checked before anything is changed. The query covers the payables of the invoice and
        // those of its expense notes, and the message names one of the documents found.
        if (!fechado.isEmpty())
            throw Excecao(QStringLiteral("A nota fiscal não pode ser excluída: o documento ") + fechado +
                          QStringLiteral(" do contas a pagar já não está em aberto (LA)."));
        if (tipo != QLatin1String("EF")) {
            // A copy is sorted, so the item order in dm stays untouched. Ascending product order
            // is the one Gravar uses too.
            QList<TLinhaImp> itens = dm.Itens;
            std::stable_sort(itens.begin(), itens.end(), [](const TLinhaImp &a, const TLinhaImp &b) {
                return IntImp(a, QStringLiteral("nfiprocod")) < IntImp(b, QStringLiteral("nfiprocod"));
            });
            // the items' stock rows in one sweep, in ascending product order, before they move one by one
            QList<int> produtos;
            for (const TLinhaImp &i : itens) produtos << IntImp(i, QStringLiteral("nfiprocod"));
            TravarEstoqueProdutos(empresa, produtos);
            for (const TLinhaImp &i : itens) {
                const Decimal mult = DecImp(i, QStringLiteral("nfiuvemult")), qtde = DecImp(i, QStringLiteral("nfiqtde")), q = mult * qtde;
                TMovimentoEstoque m;
                m.empresa = empresa;
                m.produto = IntImp(i, QStringLiteral("nfiprocod"));
                m.embalagem = IntImp(i, QStringLiteral("nfiuvecod"));
                m.descricaoEmbalagem = TxtImp(i, QStringLiteral("nfiuvedes"));
                m.unidade = TxtImp(i, QStringLiteral("nfiuveun"));
                m.multiplicador = mult;
                // The movement repeats the entry's quantities with nature S, so the history keeps
                // both the entry and its reversal.
                m.natureza = QStringLiteral("S");
                m.especie = status;
                m.quantidade = qtde;
                m.origem = m_titulo;
                m.historico = kHistoricoCancelamentoSNI;
                m.documento = numero;
                m.funcionario = dm.funcionario();
                m.parceiro = IntImp(dm.NF, QStringLiteral("nfparcod"));
                m.operacao = op.codigo;
                m.tipo = QStringLiteral("CANCELAMENTO");
                LancarMovimentoEstoque(m);
                QString sql = QStringLiteral("update est set estappcod = estappcod");
                QVariantList a;
                if (ehGSNI(status)) {
                    if (op.flagPedido) {
                        // This is always the first value in the list, which is why its placeholder
                        // can be a fixed :0; the following ones are numbered from the list's size.
                        a << VDec(q);
                        sql += QStringLiteral(", estqtdecompra = estqtdecompra + cast(:0 as numeric)");
                    }
                    // Uses the status read under the lock, not the one in memory. In any other
                    // status the goods are not taken from the blocked quantity.
                    if (sta == QLatin1String("NA")) {
                        a << VDec(q);
                        sql += QStringLiteral(", estqtdebloq = estqtdebloq - cast(:") + QString::number(a.size() - 1) + QStringLiteral(" as numeric)");
                    }
                }
                // The returned text continues the set list, and its parameters follow those
                // already in a. Product and company must therefore be appended after this call.
                sql += restaurarUltimaEntrada(m.produto, nfcod, a);
                a << m.produto << empresa;
                sql += QStringLiteral(" where estprocod = :") + QString::number(a.size() - 2) + QStringLiteral(" and estempparcod = :") +
                       QString::number(a.size() - 1);
                ExecutarComando(sql, a);
            }
            // the lots of the invoice leave the stock again
            auto l = AbrirConsulta(QStringLiteral("select * from nfilote where nfilotenfcod = :0"), nfcod);
            // Each lot row is posted again with nature S and its own quantity. A lot without a
            // multiplier counts as 1, so its quantity stands for units.
            for (l->primeiro(); !l->eof(); l->proximo())
                ExecutarComando(QStringLiteral("select f_insert_estlotemv(:0, :1, :2, cast(:3 as text), cast(:4 as text), cast(:5 as numeric),:6, "
                                               "cast(:7 as text), cast(:8 as text), cast(:9 as numeric),cast(:10 as text), cast(:11 as text), :12, :13)"),
                                {empresa, l->valor(QStringLiteral("nfiloteprocod")), l->valor(QStringLiteral("nfiloteuvecod")),
                                 l->texto(QStringLiteral("nfiloteuvedes")), l->texto(QStringLiteral("nfiloteuveun")),
                                 VDec(l->nulo(QStringLiteral("nfiloteuvemult")) ? Decimal(1) : l->decimal(QStringLiteral("nfiloteuvemult"))),
                                 l->valor(QStringLiteral("nfilotelotecod")), QStringLiteral("S"), status, VDec(l->decimal(QStringLiteral("nfiloteqtde"))),
                                 m_titulo, QStringLiteral("BAIXANDO LOTE - EXCLUSÃO DE NOTA DE ENTRADA"), numero, dm.funcionario()});
        }
        // the invoice's payables with their documents, then those of the expense notes
        const auto apagarDocumentos = [empresa](const QString &selecao, const QVariantList &args) {
            // Deletes the documents whose codes the given query returns in its first column. The
            // query reaches them through cde and cpr, so it has to run before those payable rows
            // are deleted.
            auto d = AbrirConsulta(selecao, args);
            for (d->primeiro(); !d->eof(); d->proximo()) {
                const int doc = ValorInteiro(d->valor(0));
                // The rows that refer to the document go first and the document itself last.
                ExecutarComando(QStringLiteral("delete from docs where docsdoccod=:0 and docsdocempparcod=:1"), {doc, empresa});
                ExecutarComando(QStringLiteral("delete from cde where cdedoccod=:0 and cdecprpgcprempparcod =:1 "), {doc, empresa});
                ExecutarComando(QStringLiteral("delete from doc where doccod=:0 and docempparcod =:1"), {doc, empresa});
            }
        };
        apagarDocumentos(QStringLiteral("select cdedoccod from cde join cpr on cdecprpgcprcod = cprcod and cdecprpgcprempparcod = cprempparcod "
                                        "where cprnfcod = :0 and cprempparcod = :1"),
                         {nfcod, empresa});
        // The instalments are found through cpr, so they must be deleted while the payable still
        // exists.
        ExecutarComando(QStringLiteral("delete from cprpg where cprpgcprcod in (select cprcod from cpr where cprnfcod  = :0  and cprempparcod = :1) "
                                       "and cprpgcprempparcod =:2 "),
                        {nfcod, empresa, empresa});
        ExecutarComando(QStringLiteral("delete from cpr where cprnfcod = :0 and cprempparcod = :1"), {nfcod, empresa});
        for (const TLinhaImp &d : dm.Despesas) {
            // Expense payables are found by supplier, number, series and company. k and k2 hold
            // the same four values in different order, each matching the placeholders of its own
            // statements.
            const QVariantList k{d.value(QStringLiteral("nfodforparcod")), d.value(QStringLiteral("nfodnum")), d.value(QStringLiteral("nfodserie")), empresa};
            apagarDocumentos(QStringLiteral("select cdedoccod from cde join cpr on cdecprpgcprcod=cprcod and cdecprpgcprempparcod=cprempparcod "
                                            "where cprparcod=:0 and cprdocnum=:1 and cprdocserie=:2 and cprempparcod=:3 "),
                             k);
            const QVariantList k2{d.value(QStringLiteral("nfodnum")), d.value(QStringLiteral("nfodserie")), d.value(QStringLiteral("nfodforparcod")), empresa};
            ExecutarComando(QStringLiteral("delete from cprpg where cprpgcprcod in (select cprcod from cpr where cprdocnum = :0 and cprdocserie = :1 "
                                           "and cprparcod = :2 and cprempparcod = :3) and cprpgcprempparcod = :4"),
                            QVariantList(k2) << empresa);
            ExecutarComando(QStringLiteral("delete from cpr where cprdocnum = :0 and cprdocserie = :1 and cprparcod = :2 and cprempparcod = :3"), k2);
        }
        // The mark comes after the stock loop for a reason: restaurarUltimaEntrada ignores
        // invoices in 'EX'. Marked earlier, this one would not appear as the last entry, and the
        // product would keep the costs of a cancelled invoice.
        ExecutarComando(QStringLiteral("update nf set nfsta = 'EX' where nfcod = :0 and nfempparcod = :1"), {nfcod, empresa});
        // Runs once at the end, when the stock rows have their final values, and still under the
        // company's lock taken at the start.
        ExecutarComando(QStringLiteral("select f_tratar_bloqueada(:0)"), empresa);
    });
    // Reloaded only after the commit, so the window shows the cancelled status.
    dm.Abrir(nfcod);
}
