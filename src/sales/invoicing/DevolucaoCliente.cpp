/*
 * Creates and cancels the entry invoice through which a customer returns goods of a sale invoice,
 * wholly or in part. Gravar checks the input, then in one transaction locks the sale, checks the
 * quantities against what is still returnable, writes header, items and batches from the sale's
 * own rows, moves the stock in and adds the credit to the sale. Cancelar marks the return 'EX',
 * takes the same credit back and moves the stored quantities out. The returnable balance is not
 * stored: it is computed from the returns that point at the sale through nfdevolnfcod and are not
 * 'EX'. The last functions build the SQL that offers the operations fitting a sale.
 */
#include "sales/invoicing/DevolucaoCliente.h"

#include "framework/business/OperacaoFiscal.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/PassoAposConfirmar.h"
#include "framework/db/ControleTransacao.h"
#include "framework/documents/ChaveNFe.h"
#include "framework/session/Sessao.h"
#include "framework/text/TratamentoTexto.h"
#include "sales/invoicing/FiscalDevolucao.h"
#include "sales/invoicing/PreChecagensNF.h"
#include "registers/products/records/ReservaEstoque.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <QRegularExpression>

namespace {

// Raised when a request exceeds the balance, when a batch is not on the sale, and when the sale's
// item row cannot be found while it is being copied.
const QString kMsgRestante = QStringLiteral("Não se pode devolver mais do que a quantidade restante a ser devolvida.");

// Wraps the Decimal itself in the QVariant, so the value to bind does not pass through a double on
// the way.
QVariant devDecimalVar(const Decimal &d) { return QVariant::fromValue(d); }

// The columns of a return item taken from its sale item after the insert: scaled by the
// returned over the sold quantity (to the cent, a half to the even cent) or copied; FCP ST
// none for a customer in the Federal District.
const QString kSqlCompletarItemDevolucao = QStringLiteral(
    "update nfi d set "
    "nfibcpis = f_arredondar_par(coalesce(s.nfibcpis, 0) * s.q / s.v, 2), nfivlpis = f_arredondar_par(coalesce(s.nfivlpis, 0) * s.q / s.v, 2), "
    "nfibccofins = f_arredondar_par(coalesce(s.nfibccofins, 0) * s.q / s.v, 2), "
    "nfivlcofins = f_arredondar_par(coalesce(s.nfivlcofins, 0) * s.q / s.v, 2), "
    "nficustocompra = f_arredondar_par(coalesce(s.nficustocompra, 0) * s.q / s.v, 2), "
    "nficustoreal = f_arredondar_par(coalesce(s.nficustoreal, 0) * s.q / s.v, 2), "
    "nfibcicmsefet = f_arredondar_par(coalesce(s.nfibcicmsefet, 0) * s.q / s.v, 2), "
    "nfivlicmsefet = f_arredondar_par(coalesce(s.nfivlicmsefet, 0) * s.q / s.v, 2), "
    "nfivlisento = f_arredondar_par(coalesce(s.nfivlisento, 0) * s.q / s.v, 2), "
    "nfivloutros = f_arredondar_par(coalesce(s.nfivloutros, 0) * s.q / s.v, 2), "
    "nfivldesprat = f_arredondar_par(coalesce(s.nfivldesprat, 0) * s.q / s.v, 2), "
    "nfivldespnrat = f_arredondar_par(coalesce(s.nfivldespnrat, 0) * s.q / s.v, 2), "
    "nfiibsvlmun = f_arredondar_par(coalesce(s.nfiibsvlmun, 0) * s.q / s.v, 2), nfiibsvluf = f_arredondar_par(coalesce(s.nfiibsvluf, 0) * s.q / s.v, 2), "
    "nficbsvl = f_arredondar_par(coalesce(s.nficbsvl, 0) * s.q / s.v, 2), nficbsbc = f_arredondar_par(coalesce(s.nficbsbc, 0) * s.q / s.v, 2), "
    "nfiibsbcuf = f_arredondar_par(coalesce(s.nfiibsbcuf, 0) * s.q / s.v, 2), "
    "nfiibsbcmun = f_arredondar_par(coalesce(s.nfiibsbcmun, 0) * s.q / s.v, 2), "
    "nfibcfcpst = case when s.df then 0 else coalesce(s.nfibcfcpst, 0) end, "
    "nfifcpaliqicmsst = case when s.df then 0 else coalesce(s.nfifcpaliqicmsst, 0) end, "
    "nfifcpvlqicmsst = case when s.df then 0 else coalesce(s.nfifcpvlqicmsst, 0) end, "
    "nficbenef = s.nficbenef, nficlasstribcod = s.nficlasstribcod, nfiibsaliqmun = s.nfiibsaliqmun, "
    "nfiibspercredmun = s.nfiibspercredmun, nfiibsaliquf = s.nfiibsaliquf, nfiibspercreduf = s.nfiibspercreduf, "
    "nficbsaliq = s.nficbsaliq, nficbspercred = s.nficbspercred, nfivlvensug = s.nfivlvensug "
    "from (select n.*, cast(:0 as numeric) as q, cast(:1 as numeric) as v, cast(:2 as text) = 'S' as df from nfi n "
    "      where n.nfinfcod = :3 and n.nfiprocod = :4 and coalesce(n.nfiuvecod, 0) = :5 order by n.nfiseq nulls last limit 1) s "
    "where d.nfinfcod = :6 and d.nfiseq = :7 "
    "returning d.nfivlisento, d.nfivloutros, d.nfifcpvlqicmsst");

// value × returned / sold, to the cent, a half to the even cent
Decimal devEscalar(const Decimal &valor, const Decimal &devolvida, const Decimal &vendida)
{
    // A sale row with quantity zero yields zero here instead of a division by zero.
    if (vendida == Decimal()) return Decimal();
    // Multiplied before dividing, so that the quotient's own rounding does not grow with the
    // value. 100.00 sold as 8 and returned as 3 gives 37.50. On an exact half, 25.05 × 1 / 2 =
    // 12.525 becomes 12.52, while 25.15 × 1 / 2 = 12.575 becomes 12.58.
    return (valor * devolvida / vendida).arredondadoPar(2);
}

// Item balances carry batch 0, so the same search serves both lists. The pointer leads into the
// caller's vector and holds only while that vector is alive and unchanged; null means that the
// sale has no such row.
const TRestanteDevolucao *devAchar(const std::vector<TRestanteDevolucao> &lista, int produto, int embalagem, int lote)
{
    for (const auto &r : lista)
        if (r.produto == produto && r.embalagem == embalagem && r.lote == lote) return &r;
    return nullptr;
}

// Records one stock movement of an item by calling the database function named in funcao.
// Direction "E" is used when a return is saved and "S" when it is cancelled. Party, operation and
// kind reach f_insert_estmv alone; for the other functions the callers pass 0, 0 and an empty
// text, which are ignored.
void devMovimentarItem(int empresa, int produto, int embalagem, const QString &direcao, const QString &status, const QString &funcao,
                       const Decimal &qtde, const QString &historico, int numero, int parceiro, int operacao, const QString &especie)
{
    // Description, unit and multiplier of the packaging come from the packaging register as it
    // stands now, not from the invoice.
    const QVariantList u = SelecionarValor(QStringLiteral("select uvedes, uveun, uvemult from uve where uvecod = :0"), embalagem).toList();
    // The thirteen values stand in the order of the parameters :0 to :12, which all the functions
    // called here share; f_insert_estmv takes three more at the end.
    const QVariantList base = {empresa, produto, embalagem, ValorTexto(u.value(0)), ValorTexto(u.value(1)), devDecimalVar(ValorDecimal(u.value(2))),
                               direcao, status, devDecimalVar(qtde), QString::fromUtf8(TServicoDevolucaoCliente::Titulo), historico, numero,
                               ParceiroUsuarioLogado};
    if (funcao == QLatin1String("f_insert_estmv")) {
        QVariantList a = base;
        a << parceiro << operacao << especie;
        ExecutarComando(QStringLiteral("select f_insert_estmv(:0,:1,:2,cast(:3 as text),cast(:4 as text),cast(:5 as numeric),cast(:6 as text),"
                                       "cast(:7 as text),cast(:8 as numeric),cast(:9 as text),cast(:10 as text),:11,:12,:13,:14,cast(:15 as text))"),
                        a);
    } else {
        // A function name cannot be a bound parameter, so it is joined to the text; the callers
        // pass fixed literals, and that must stay so. The casts settle the parameter types, so the
        // database can find the function's signature.
        ExecutarComando(QStringLiteral("select ") + funcao +
                            QStringLiteral("(:0,:1,:2,cast(:3 as text),cast(:4 as text),cast(:5 as numeric),cast(:6 as text),cast(:7 as text),"
                                           "cast(:8 as numeric),cast(:9 as text),cast(:10 as text),:11,:12)"),
                        base);
    }
}

// The batch counterpart of devMovimentarItem. The flag chooses between the pending and the general
// batch movement; both take the same fourteen values, with the batch placed between the packaging
// multiplier and the direction.
void devMovimentarLote(int empresa, int produto, int embalagem, int lote, const QString &direcao, const QString &status, bool pendente,
                       const Decimal &qtde, const QString &historico, int numero)
{
    const QVariantList u = SelecionarValor(QStringLiteral("select uvedes, uveun, uvemult from uve where uvecod = :0"), embalagem).toList();
    ExecutarComando(QStringLiteral("select ") + (pendente ? QStringLiteral("f_insert_estlotependmv") : QStringLiteral("f_insert_estlotemv")) +
                        QStringLiteral("(:0, :1, :2, cast(:3 as text), cast(:4 as text), cast(:5 as numeric),:6, cast(:7 as text), "
                                       "cast(:8 as text), cast(:9 as numeric),cast(:10 as text), cast(:11 as text), :12, :13)"),
                    {empresa, produto, embalagem, ValorTexto(u.value(0)), ValorTexto(u.value(1)), devDecimalVar(ValorDecimal(u.value(2))), lote,
                     direcao, status, devDecimalVar(qtde), QString::fromUtf8(TServicoDevolucaoCliente::Titulo), historico, numero,
                     ParceiroUsuarioLogado});
}

} // namespace

// Runs either balance query. The sale's key is bound twice, once for what was sold and once for
// what came back, and the query must name its columns p, u, l, vendida and restante.
std::vector<TRestanteDevolucao> LerRestantesNota(const QString &sql, int nota)
{
    std::vector<TRestanteDevolucao> r;
    auto c = AbrirConsulta(sql, {nota, nota});
    for (c->primeiro(); !c->eof(); c->proximo())
        r.push_back({c->inteiro(QStringLiteral("p")), c->inteiro(QStringLiteral("u")), c->inteiro(QStringLiteral("l")),
                     c->decimal(QStringLiteral("vendida")), c->decimal(QStringLiteral("restante"))});
    return r;
}

// Shows both figures, the sum of the batches and the quantity of the item, since ValidarEntrada
// raises it for a difference in either direction.
QString MensagemSomaLotesDevolucao(int produto, const Decimal &somaLotes, const Decimal &qtdeItem)
{
    return QStringLiteral(" A quantitdade devolvida do produto está inferior às somas das quantidades devolvidas nos lotes. \r\n Produto : ") +
           QString::number(produto) + QStringLiteral("\r\n Quantidade devolvida calculada nos lotes  : ") + somaLotes.paraTexto() +
           QStringLiteral("\r\n Quantidade devolvida no item : ") + qtdeItem.paraTexto();
}

// An item without a packaging code is packaging 0, in the sale as in its returns.
std::vector<TRestanteDevolucao> TServicoDevolucaoCliente::RestantesItens(int notaVenda)
{
    // Sums by product and packaging, so a product sold on two lines has one balance. Cancelled
    // returns do not count: 10 sold, one return of 3 and a cancelled one of 2 leave 7. The left
    // join keeps items without a return, whose full quantity remains.
    return LerRestantesNota(
        QStringLiteral("with vendido as (select nfiprocod as p, coalesce(nfiuvecod, 0) as u, sum(nfiqtde) as q from nfi where nfinfcod = :0 group by 1, 2), "
                       "devolvido as (select d.nfiprocod as p, coalesce(d.nfiuvecod, 0) as u, sum(d.nfiqtde) as q from nfi d join nf r on r.nfcod = d.nfinfcod "
                       "  where r.nfdevolnfcod = :1 and r.nfsta <> 'EX' group by 1, 2) "
                       "select v.p, v.u, 0 as l, v.q as vendida, v.q - coalesce(d.q, 0) as restante "
                       "from vendido v left join devolvido d on d.p = v.p and d.u = v.u order by v.p, v.u"),
        notaVenda);
}

std::vector<TRestanteDevolucao> TServicoDevolucaoCliente::RestantesLotes(int notaVenda)
{
    // The same balance one level deeper, by batch. A product sold without batch rows has no row
    // here, so a batch typed for it is refused in Gravar.
    return LerRestantesNota(
        QStringLiteral("with vendido as (select nfiloteprocod as p, coalesce(nfiloteuvecod, 0) as u, nfilotelotecod as l, sum(nfiloteqtde) as q "
                       "  from nfilote where nfilotenfcod = :0 group by 1, 2, 3), "
                       "devolvido as (select d.nfiloteprocod as p, coalesce(d.nfiloteuvecod, 0) as u, d.nfilotelotecod as l, sum(d.nfiloteqtde) as q "
                       "  from nfilote d join nf r on r.nfcod = d.nfilotenfcod where r.nfdevolnfcod = :1 and r.nfsta <> 'EX' group by 1, 2, 3) "
                       "select v.p, v.u, v.l, v.q as vendida, v.q - coalesce(d.q, 0) as restante "
                       "from vendido v left join devolvido d on d.p = v.p and d.u = v.u and d.l = v.l order by v.p, v.u, v.l"),
        notaVenda);
}

// Runs before the transaction opens, so the question and the notice to the user hold no database
// lock while they wait. Quantities are compared here with each other only; the comparison with the
// sale's balance needs the lock and is made in Gravar.
void TServicoDevolucaoCliente::ValidarEntrada(const TDadosDevolucaoCliente &dados)
{
    if (dados.operacao <= 0) throw Excecao(QStringLiteral("Informe a operação da nota fiscal de devolução."));
    if (dados.motivo <= 0) throw Excecao(QStringLiteral("Informe o Motivo da Devolução"));
    bool algum = false;
    for (const auto &i : dados.itens) {
        // Negative quantities are refused, but zero is accepted: the list may hold sale items that
        // are not coming back. At least one item must be above zero, and Gravar skips the others.
        if (i.qtde < Decimal() || i.qtdePendente < Decimal() || i.qtdeReprocesso < Decimal())
            throw Excecao(QStringLiteral("Informe a qtde devolvida do(s) produto(s)."));
        if (i.qtde > Decimal()) algum = true;
        // The pending quantity is a part of the returned one, not an addition to it: 5 returned
        // with 2 pending passes, 5 with 6 does not.
        if (i.qtdePendente > i.qtde) throw Excecao(QStringLiteral("A Quantidade devolvida pendente não pode ser maior que a quantidade devolvida."));
    }
    if (!algum) throw Excecao(QStringLiteral("Informe a qtde devolvida do(s) produto(s)."));
    // batches against items, exact
    for (const auto &i : dados.itens) {
        // Adds up the batches typed for this product and packaging. An item of 10 with batches of
        // 6 and 4 passes; 6 and 3 raise, and so do 6 and 5. The pending quantities must agree in
        // the same way. With no batch typed for the item there is nothing to compare.
        bool temLote = false;
        Decimal soma, somaPend;
        for (const auto &l : dados.lotes) {
            if (l.produto != i.produto || l.embalagem != i.embalagem) continue;
            temLote = true;
            soma += l.qtde;
            somaPend += l.qtdePendente;
        }
        if (!temLote) continue;
        if (soma != i.qtde) throw Excecao(MensagemSomaLotesDevolucao(i.produto, soma, i.qtde));
        if (somaPend != i.qtdePendente)
            throw Excecao(QStringLiteral(" A quantitdade devolvida pendente do produto está inferior às somas das quantidades devolvidas pendentes nos "
                                         "lotes. \r\n Produto : ") +
                          QString::number(i.produto) + QStringLiteral("\r\n Quantidade devolvida pendente calculada nos lotes  : ") +
                          somaPend.paraTexto() + QStringLiteral("\r\n Quantidade devolvida pendente no item : ") + i.qtdePendente.paraTexto());
    }
    RegistroOperacaoFiscal op;
    CarregarOperacaoFiscal(dados.operacao, op);
    const QString statusVenda =
        ValorTexto(SelecionarValor(QStringLiteral("select opnfsta from opnf join nf on nfopnfcod = opnfcod where nfcod = :0"), dados.notaVenda))
            .trimmed();
    // A sale whose operation has status "G" demands a return operation of the same status, without
    // asking. Any other mismatch goes to the question below.
    if (statusVenda == QLatin1String("G") && op.status != QLatin1String("G"))
        throw Excecao(QStringLiteral("Esta operação não é compatível com a devolução parcial."));
    // The user may accept a different status; a refusal ends the save through Abortar. When the
    // caller supplies no confirmar, the difference is accepted without a question.
    if (statusVenda != op.status && dados.confirmar &&
        !dados.confirmar(QStringLiteral("Esta operação não é correspondente com a operação da nota de venda.\r\nDeseja continuar mesmo assim?")))
        throw Abortar();
    // A notice only, nothing is changed here. Gravar puts the whole quantity in the pending stock,
    // and for that it also requires the return reason to be marked for damage.
    if (op.estoquePendente.trimmed() == QLatin1String("S") && dados.avisar)
        dados.avisar(QStringLiteral("Foi selecionado uma operação que trata avaria.\r\nTodos os produtos serão laçados com o estoque \"Pendente\"."));
    // The checks end here for a "G" sale, so the rules on the access key below apply to the other
    // statuses.
    if (statusVenda == QLatin1String("G")) return;
    const QString chave = ApenasNumeros(dados.chave);
    // Issue type 1 means that the document was issued by a third party. A key is then required,
    // and with any other type it must be absent.
    const bool terceiros = op.tipoEmissao == 1;
    if (terceiros && chave.isEmpty()) throw Excecao(QStringLiteral("Operação com emissão de terceiros deve ter uma chave informada."));
    if (!terceiros && !chave.isEmpty()) throw Excecao(QStringLiteral("Operação com emissão própria não deve ter uma chave informada."));
    if (!terceiros) return;
    if (!ValidarChaveNFe(chave)) throw Excecao(QStringLiteral("Chave da nota fiscal de devolução inválida."));
    // Counted from zero, the NF-e access key holds the series in digits 22 to 24 and the invoice
    // number in digits 25 to 33. toInt drops the leading zeros, so "000001234" is compared as
    // 1234.
    const int numeroChave = chave.mid(25, 9).toInt();
    if (numeroChave != dados.numero)
        throw Excecao(QStringLiteral("Número de Nota na chave diferente do número de nota informado.\r\nNúmero da Nota na chave  :") +
                      QString::number(numeroChave) + QStringLiteral("\r\nNúmero da Nota informado :") + QString::number(dados.numero));
    // The series goes through a number and back to text, which turns "001" into "1". It is
    // compared with the typed text, so the series is expected without leading zeros.
    const QString serieChave = QString::number(chave.mid(22, 3).toInt());
    if (serieChave != dados.serie)
        throw Excecao(QStringLiteral("Série da Nota na chave diferente da série informada.\r\nSérie na chave  :") + serieChave +
                      QStringLiteral("\r\nSérie informada :") + dados.serie);
}

// Builds the sentence that opens the observation of the return. It starts with a space, which
// Gravar trims away, and is empty when the sale does not exist.
QString ReferenciaDevolucaoCliente(int notaVenda)
{
    auto v = AbrirConsulta(QStringLiteral("select nfnum, nfserie, nfdtemi, (select opnfesp from opnf where opnfcod = nfopnfcod) as especie "
                                          "from nf where nfcod = :0"),
                           notaVenda);
    if (v->vazia()) return QString();
    const QString numero = v->texto(QStringLiteral("nfnum")).trimmed();
    const QString serie = v->texto(QStringLiteral("nfserie")).trimmed();
    const QString data = v->data(QStringLiteral("nfdtemi")).toString(QStringLiteral("dd/MM/yyyy"));
    // For a fiscal coupon the terminal is taken from the series, from its second to its fourth
    // character: "A012" gives "012".
    if (v->texto(QStringLiteral("especie")).trimmed().toUpper() == QLatin1String("CF"))
        return QStringLiteral(" Nota de Devolução referente ao Cupom Fiscal: ") + numero + QStringLiteral(" PDV:") + serie.mid(1, 3) +
               QStringLiteral(" De:") + data;
    return QStringLiteral(" Nota de Devolução referente à nota: ") + numero + QStringLiteral(" Serie:") + serie + QStringLiteral(" De:") + data;
}

// Returns the key of the new return invoice. Any check that fails raises, inside the transaction
// as well as before it, so a returned key belongs to a saved document.
int TServicoDevolucaoCliente::Gravar(const TDadosDevolucaoCliente &dados)
{
    ValidarEntrada(dados);
    RegistroOperacaoFiscal op;
    CarregarOperacaoFiscal(dados.operacao, op);
    const bool terceiros = op.tipoEmissao == 1;
    const QString historico = QStringLiteral("LANCAMENTO DE DEVOLUÇÃO DE CLIENTE SEM DOC CLIENTE");
    // Declared outside the lambda because both are needed after the commit: the key as the result,
    // the company for the blocked stock.
    int nfcod = 0;
    int empresa = 0;
    TControleTransacao::Executar(this, [&] {
        // the sale invoice locked: a second return of it waits here, then sees this one
        auto venda = AbrirConsulta(QStringLiteral("select nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfvloutrasdesp, "
                                                  "(select opnfesp from opnf where opnfcod = nfopnfcod) as especie from nf "
                                                  "where nfcod = :0 for update"),
                                   dados.notaVenda);
        if (venda->vazia()) throw Excecao(QStringLiteral("Nota fiscal de venda não encontrada."));
        if (venda->texto(QStringLiteral("nfsta")).trimmed() == QLatin1String("EX"))
            throw Excecao(QStringLiteral("Esta nota fical já está cancelada"));
        // The company is the one of the sale invoice; numbering, stock and the return itself all
        // follow it.
        empresa = venda->inteiro(QStringLiteral("nfempparcod"));
        // the series the number comes from (own issue), then the stock rows of the products
        // typed, in ascending product order (the lock order of every writer of both), before
        // anything is read or moved
        if (!terceiros) ExecutarComando(QStringLiteral("select f_travar_serie(:0, array[cast(:1 as integer)])"), {empresa, dados.operacao});
        {
            // Products of the batches are added to those of the items because their stock is moved
            // too. The same product may appear several times in this list.
            QList<int> produtos;
            for (const auto &i : dados.itens) produtos << i.produto;
            for (const auto &l : dados.lotes) produtos << l.produto;
            TravarEstoqueProdutos(empresa, produtos);
        }
        // a fiscal coupon's return is the company's own
        const bool cupom = venda->texto(QStringLiteral("especie")).trimmed().toUpper() == QLatin1String("CF");
        // The party chosen here goes into the header and the items and also decides the CFOP and
        // the Federal District rule, so for a coupon all of these follow the company.
        const int parceiro = cupom ? empresa : venda->inteiro(QStringLiteral("nfparcod"));
        // Read after the lock on the sale, and the order matters. With 10 sold and two returns of
        // 6 saved at once, the second waits, then finds 4 left and is refused; read before the
        // lock, both would find 10.
        const auto itens = RestantesItens(dados.notaVenda);
        const auto lotes = RestantesLotes(dados.notaVenda);
        // the same product typed twice counts once, with both quantities
        std::map<std::tuple<int, int, int>, Decimal> pedidos;
        // Items enter the map under batch 0 and batches under their own code, so one loop can
        // check both. Two rows of 6 for the same item become 12 and fail against a balance of 10,
        // though each row alone would pass.
        for (const auto &i : dados.itens)
            if (i.qtde > Decimal()) pedidos[{i.produto, i.embalagem, 0}] += i.qtde;
        for (const auto &l : dados.lotes)
            if (l.qtde > Decimal()) pedidos[{l.produto, l.embalagem, l.lote}] += l.qtde;
        for (const auto &[chave, qtde] : pedidos) {
            const auto [produto, embalagem, lote] = chave;
            // Batch 0 is looked up among the item balances, any other batch among the batch
            // balances.
            const TRestanteDevolucao *r = devAchar(lote == 0 ? itens : lotes, produto, embalagem, lote);
            // The sale may have stored the batch without a packaging, which the balance query
            // reports as 0. A batch typed with a packaging is then matched to that row.
            if (!r && lote != 0) r = devAchar(lotes, produto, 0, lote);
            if (!r && lote == 0)
                throw Excecao(QStringLiteral("O produto ") + QString::number(produto) +
                              QStringLiteral(" não consta na nota fiscal de venda e não pode ser devolvido."));
            // Taking exactly what is left is allowed. A batch that the sale does not have also
            // ends here, while an unknown item has already been refused with its own message.
            if (!r || qtde > r->restante) throw Excecao(kMsgRestante);
        }
        // nothing left of the sale: refused before a number is drawn
        if (std::none_of(itens.begin(), itens.end(), [](const TRestanteDevolucao &r) { return r.restante > Decimal(); }))
            throw Excecao(QStringLiteral("Esta nota já foi devolvida completamente."));
        // a total return takes everything still returnable of every item
        bool total = true;
        // A row with nothing left matches when nothing is typed for it. A last return that takes
        // the whole remainder therefore counts as total, even after earlier partial ones: sold 10,
        // returned 4 before and 6 now. The result decides the credit further down.
        for (const auto &r : itens) {
            Decimal q;
            for (const auto &i : dados.itens)
                if (i.produto == r.produto && i.embalagem == r.embalagem) q += i.qtde;
            if (q != r.restante) total = false;
        }

        // number and code inside the transaction: a failed save leaves no gap
        nfcod = ValorInteiro(SelecionarValor(QStringLiteral("select nextval('nf_nfcod_seq')")));
        // The typed number and series stand for a document issued by a third party. For an own
        // issue both are replaced by the next ones of the series.
        int numero = dados.numero;
        QString serie = dados.serie;
        if (!terceiros) {
            // Draws the number from the series locked above for the same company and operation.
            const QVariantList s = SelecionarValor(QStringLiteral("select empresa, layout, numero, serie from f_seqnf(:0, :1)"),
                                                   {empresa, dados.operacao})
                                       .toList();
            // A result without a company means that no numbering layout is tied to this operation,
            // and nothing can be issued.
            if (ValorInteiro(s.value(0)) <= 0)
                throw Excecao(QStringLiteral("Não foi encontrado um layout para esta operação ") + QString::number(dados.operacao) +
                              QStringLiteral(" - ") +
                              ValorTexto(SelecionarValor(QStringLiteral("select opnfdes from opnf where opnfcod = :0"), dados.operacao)) +
                              QStringLiteral(" que esteja associado à empresa.\r\nContate o suporte técnico."));
            numero = ValorInteiro(s.value(2));
            serie = ValorTexto(s.value(3)).trimmed();
        } else if (ExisteRegistro(QStringLiteral("select 1 from nf where nfnum = :0 and nfserie = :1 and nfparcod = :2 and nfsta <> 'EX' "
                                                 "and nfopnfcod in (select opnfcod from opnf where opnfnat = 'E')"),
                                  {numero, serie, parceiro})) {
            // A third party's number is typed, so it can repeat. It must be new among the entry
            // invoices of the same party and series; cancelled ones do not count, so a document
            // can be entered again after its return was cancelled.
            throw Excecao(QStringLiteral("Nota fiscal já cadastrada."));
        }
        // the observation: the reference to the sale, then the one typed; the sale's
        // representatives, order, freight kind and driver go along
        const QString observacao = (ReferenciaDevolucaoCliente(dados.notaVenda) + QLatin1Char(' ') + dados.observacao).trimmed();
        // Selecting from the sale row lets its representatives, order, freight kind and driver be
        // copied in the same statement. nfdevolnfcod is the link by which the balance queries and
        // Cancelar find their way, and the status is the sale's own. The totals are not known yet
        // and are written after the items.
        ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nftipoemissao, nfespecie, "
                                       "nfdtemi, nfdtsai, nfcadhorario, nfcadusuparcod, nfdevolnfcod, nfdevolnum, nfdevolserie, nfmotivdevolnfcod, nfobs, "
                                       "nftipofrete, nfrcaparcod, nfrcaauxparcod, nfsupparcod, nfpvcod, nfmotparcod) "
                                       "select :0, :1, :2, :3, :4, :5, :6, :7, :8, current_date, current_date, localtimestamp, :9, :10, :11, :12, :13, :14, "
                                       "coalesce(v.nftipofrete, v.nftf), v.nfrcaparcod, v.nfrcaauxparcod, v.nfsupparcod, v.nfpvcod, v.nfmotparcod "
                                       "from nf v where v.nfcod = :15"),
                        {nfcod, empresa, parceiro, numero, serie, dados.operacao, venda->texto(QStringLiteral("nfsta")).trimmed(),
                         terceiros ? QStringLiteral("T") : QStringLiteral("P"), op.especie.trimmed(), ParceiroUsuarioLogado, dados.notaVenda,
                         venda->inteiro(QStringLiteral("nfnum")), venda->texto(QStringLiteral("nfserie")).trimmed(), dados.motivo,
                         observacao, dados.notaVenda});

        // Both the operation and the return reason must call for damage handling. Then every
        // returned quantity becomes pending, whatever was typed in the pending field, for items
        // and batches alike.
        const bool trataAvaria = op.estoquePendente.trimmed() == QLatin1String("S") &&
                                 ValorTexto(SelecionarValor(QStringLiteral("select tdvnf_trataavaria from tdvnf where tdvnf_id = :0"), dados.motivo))
                                         .trimmed() == QLatin1String("S");
        // a customer in the Federal District gets no tax substitution on the return: the
        // substituted tax goes as other expenses
        const bool distritoFederal =
            ValorTexto(SelecionarValor(QStringLiteral("select munufsigla from mun where muncod = (select parmuncod from par where parcod = :0)"),
                                       parceiro))
                .trimmed()
                .toUpper() == QLatin1String("DF");
        // header totals rebuilt from zero at every save
        Decimal nfvl, vlpro, bcicms, vlicms, bcst, vlst, vlipi, outrasdesp, isento, foraBase, pesob, pesol, vol;
        // Raised before each insert, so the first item is stored with sequence 2. The same number
        // then finds the new row again in the completing statement.
        int seq = 1;
        for (const auto &i : dados.itens) {
            if (i.qtde <= Decimal()) continue;
            // Picks the sale row by product, packaging and lowest sequence.
            // kSqlCompletarItemDevolucao repeats this choice, and the two must stay alike, or one
            // return item would be filled from two different sale rows.
            auto v = AbrirConsulta(QStringLiteral("select * from nfi where nfinfcod = :0 and nfiprocod = :1 and coalesce(nfiuvecod, 0) = :2 "
                                                  "order by nfiseq nulls last limit 1"),
                                   {dados.notaVenda, i.produto, i.embalagem});
            if (v->vazia()) throw Excecao(kMsgRestante);
            const Decimal vendida = v->decimal(QStringLiteral("nfiqtde"));
            // Scales a column of the sale row to the returned part: an nfivl of 200.00 for 10 sold
            // gives 60.00 for 3 returned.
            const auto esc = [&](const char *col) { return devEscalar(v->decimal(QString::fromLatin1(col)), i.qtde, vendida); };
            // The quantity for the pending stock, kept in the item row as well, from where
            // Cancelar reads it back.
            const Decimal pend = trataAvaria ? i.qtde : i.qtdePendente;
            const Decimal vl = esc("nfivl"), bc = esc("nfibcicms"), icms = esc("nfivlicms"), ipi = esc("nfivlipi"), seguro = esc("nfivlseguro");
            // In the Federal District case the scaled substituted tax takes the place of the other
            // expenses, while its own base, value and rate become zero. Substituted tax of 12.00
            // on 10 sold, with 5 returned, gives 6.00 of other expenses and no substitution.
            const Decimal outras = distritoFederal ? esc("nfivlicmsst") : esc("nfivloutrasdesp");
            const Decimal bst = distritoFederal ? Decimal() : esc("nfibcicmsst"), st = distritoFederal ? Decimal() : esc("nfivlicmsst");
            const Decimal aliqSt = distritoFederal ? Decimal() : v->decimal(QStringLiteral("nfialiqicmsst"));
            // the return CFOP and CSTs: no return goes out without them
            const int cfop = CfopDevolucao(dados.operacao, v->inteiro(QStringLiteral("nficfopcod")), parceiro, empresa);
            if (cfop <= 0) throw Excecao(MensagemCfopDevolucao());
            const QString cstIpi = CstIpiDevolucao(v->texto(QStringLiteral("nficstipicod")));
            const QString cstPisCofins = CstPisCofinsDevolucao(v->texto(QStringLiteral("nficstpiscofinscod")), empresa);
            const Decimal frete = v->decimal(QStringLiteral("nfivlfrete")), desc = v->decimal(QStringLiteral("nfivldesc"));
            const Decimal mult = v->decimal(QStringLiteral("nfiuvemult"));
            ++seq;
            // Unit prices and rates are copied as they are, since they do not depend on the
            // quantity. nfipqtde is the quantity times the packaging multiplier: 3 with a
            // multiplier of 12 gives 36. An IPI or PIS/COFINS code that comes back empty is stored
            // as null.
            ExecutarComando(
                QStringLiteral("insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiseq, nfiprocod, nfiuvecod, nfiuvedes, "
                               "nfiuveun, nfiuvemult, nfiqtde, nfipqtde, nfivlunit, nfivltabunit, nfivl, nfibcicms, nfialiqicms, nfivlicms, nfivlipi, "
                               "nfivlseguro, nfivloutrasdesp, nfibcicmsst, nfivlicmsst, nfivlfrete, nfivldesc, nficstcod, nfiqtdedevolpend, "
                               "nfiqtdedevolreprocesso, nficadhorario, nficadusuparcod, nficfopcod, nficstipicod, nficstpiscofinscod, nfialiqicmsst) "
                               "values (:0, :1, :2, :3, :4, :5, :6, :7, :8, :9, :10, :11, :12, :13, :14, :15, :16, :17, :18, :19, :20, :21, :22, :23, "
                               ":24, :25, :26, :27, :28, localtimestamp, :29, :30, nullif(:31, ''), nullif(:32, ''), :33)"),
                {nfcod, empresa, parceiro, numero, serie, seq, i.produto, i.embalagem, v->texto(QStringLiteral("nfiuvedes")),
                 v->texto(QStringLiteral("nfiuveun")), devDecimalVar(mult), devDecimalVar(i.qtde), devDecimalVar(i.qtde * mult),
                 devDecimalVar(v->decimal(QStringLiteral("nfivlunit"))), devDecimalVar(v->decimal(QStringLiteral("nfivltabunit"))), devDecimalVar(vl),
                 devDecimalVar(bc), devDecimalVar(v->decimal(QStringLiteral("nfialiqicms"))), devDecimalVar(icms), devDecimalVar(ipi),
                 devDecimalVar(seguro), devDecimalVar(outras), devDecimalVar(bst), devDecimalVar(st), devDecimalVar(frete), devDecimalVar(desc),
                 v->texto(QStringLiteral("nficstcod")), devDecimalVar(pend), devDecimalVar(i.qtdeReprocesso), ParceiroUsuarioLogado, cfop, cstIpi,
                 cstPisCofins, devDecimalVar(aliqSt)});
            // Fills the remaining tax, cost and expense columns of the row just inserted, which it
            // finds by invoice and sequence. The three returned columns are the values as stored,
            // so the header totals agree with the items.
            const auto completo = AbrirConsulta(kSqlCompletarItemDevolucao, {devDecimalVar(i.qtde), devDecimalVar(vendida),
                                                                             distritoFederal ? QStringLiteral("S") : QStringLiteral("N"),
                                                                             dados.notaVenda, i.produto, i.embalagem, nfcod, seq});
            isento += completo->decimal(QStringLiteral("nfivlisento"));
            foraBase += completo->decimal(QStringLiteral("nfivloutros"));
            // st and outras can be added together without counting the substituted tax twice,
            // because in the Federal District case st is zero. The exempt and other-base amounts
            // gathered above are header figures of their own and are no part of this total.
            nfvl += vl + frete + seguro + st + completo->decimal(QStringLiteral("nfifcpvlqicmsst")) + ipi + outras - desc;
            vlpro += vl;
            bcicms += bc;
            vlicms += icms;
            bcst += bst;
            vlst += st;
            vlipi += ipi;
            outrasdesp += outras;
            // Weights and volume are per packaging in the register, hence multiplied by the
            // returned quantity and not by nfipqtde.
            const QVariantList peso =
                SelecionarValor(QStringLiteral("select uvepesobruto, uvepesoliq, uvevolume from uve where uveprocod = :0 and uvecod = :1"),
                                {i.produto, i.embalagem})
                    .toList();
            pesob += ValorDecimal(peso.value(0)) * i.qtde;
            pesol += ValorDecimal(peso.value(1)) * i.qtde;
            vol += ValorDecimal(peso.value(2)) * i.qtde;
            // The whole returned quantity enters the stock here. The pending and reprocessing
            // parts are recorded in addition, in their own movements: 5 returned with 2 pending
            // and 1 for reprocessing makes movements of 5, 2 and 1.
            devMovimentarItem(empresa, i.produto, i.embalagem, QStringLiteral("E"), op.status, QStringLiteral("f_insert_estmv"), i.qtde, historico,
                              numero, parceiro, dados.operacao, QStringLiteral("DEVOLUCAO CLIENTE"));
            if (pend > Decimal())
                devMovimentarItem(empresa, i.produto, i.embalagem, QStringLiteral("E"), op.status, QStringLiteral("f_insert_estpendmv"), pend,
                                  historico, numero, 0, 0, QString());
            if (i.qtdeReprocesso > Decimal())
                devMovimentarItem(empresa, i.produto, i.embalagem, QStringLiteral("E"), op.status, QStringLiteral("f_insert_estreprocessomv"),
                                  i.qtdeReprocesso, historico, numero, 0, 0, QString());
        }
        // The key is stored as digits only, and only for a document issued by a third party; an
        // own issue is written without one.
        ExecutarComando(QStringLiteral("insert into nfe (nfenfcod, nfenfempparcod, nfenfnum, nfenfserie, nfenfparcod, nfechave) "
                                       "values (:0, :1, :2, :3, :4, :5)"),
                        {nfcod, empresa, numero, serie, parceiro, terceiros ? ApenasNumeros(dados.chave) : QString()});
        // These rows are what RestantesLotes subtracts at the next return of the same sale. The
        // batch movements go through their own functions, beside the item movements already made
        // above.
        for (const auto &l : dados.lotes) {
            if (l.qtde <= Decimal()) continue;
            const Decimal pend = trataAvaria ? l.qtde : l.qtdePendente;
            ExecutarComando(QStringLiteral("insert into nfilote (nfilotenfcod, nfilotenfempparcod, nfilotenfnum, nfilotenfserie, nfilotenfparcod, "
                                           "nfiloteprocod, nfiloteuvecod, nfilotelotecod, nfiloteqtde, nfiloteqtdedevolpend, nfilotecadhorario, "
                                           "nfilotecadusuparcod) values (:0, :1, :2, :3, :4, :5, :6, :7, :8, :9, localtimestamp, :10)"),
                            {nfcod, empresa, numero, serie, parceiro, l.produto, l.embalagem, l.lote, devDecimalVar(l.qtde), devDecimalVar(pend),
                             ParceiroUsuarioLogado});
            devMovimentarLote(empresa, l.produto, l.embalagem, l.lote, QStringLiteral("E"), op.status, false, l.qtde, historico, numero);
            if (pend > Decimal())
                devMovimentarLote(empresa, l.produto, l.embalagem, l.lote, QStringLiteral("E"), op.status, true, pend, historico, numero);
        }
        // A total return also credits the other expenses in the sale's header: a return worth
        // 300.00 with 12.00 there gives 312.00, while a partial one gives 300.00. The amount is
        // kept in nfvlcreddevolgerado, so Cancelar can take back exactly this sum without
        // computing it again.
        const Decimal credito = nfvl + (total ? venda->decimal(QStringLiteral("nfvloutrasdesp")) : Decimal());
        ExecutarComando(QStringLiteral("update nf set nfvl = :0, nfvlpro = :1, nfbcicms = :2, nfvlicms = :3, nfbcicmsst = :4, nfvlicmsst = :5, "
                                       "nfvlipi = :6, nfvloutrasdesp = :7, nfpesobruto = :8, nfpesoliq = :9, nfvol = :10, nfvlcreddevolgerado = :11, "
                                       "nfvlisento = :12, nfvloutros = :13 where nfcod = :14"),
                        {devDecimalVar(nfvl), devDecimalVar(vlpro), devDecimalVar(bcicms), devDecimalVar(vlicms), devDecimalVar(bcst),
                         devDecimalVar(vlst), devDecimalVar(vlipi), devDecimalVar(outrasdesp), devDecimalVar(pesob), devDecimalVar(pesol),
                         devDecimalVar(vol), devDecimalVar(credito), devDecimalVar(isento), devDecimalVar(foraBase), nfcod});
        ExecutarComando(QStringLiteral("select f_atualizar_nfidet(:0)"), nfcod);
        // the credit joins the transaction: no return without its credit
        ExecutarComando(QStringLiteral("update nf set nfvlcreddevol = coalesce(nfvlcreddevol, 0) + :0 where nfcod = :1"),
                        {devDecimalVar(credito), dados.notaVenda});
    });
    // after the commit: the blocked stock set again can no longer turn the saved document into
    // a failure (logged; the next run repairs it)
    ExecutarAposConfirmar(QStringLiteral("estoque bloqueado"), [empresa] { ExecutarComando(QStringLiteral("select f_tratar_bloqueada(:0)"), empresa); });
    return nfcod;
}

// Nothing is deleted: the return keeps its rows and number under status 'EX', and opposite
// movements undo its effect on the stock.
void TServicoDevolucaoCliente::Cancelar(int nfcod)
{
    const QString historico = QStringLiteral("CANCELAMENTO DE DEVOLUÇÃO DE CLIENTE SEM DOC CLIENTE");
    int empresa = 0;
    TControleTransacao::Executar(this, [&] {
        // The lock on the return makes a second cancel of it wait; it then finds 'EX' and is
        // refused, so credit and stock are not reversed twice.
        auto nota = AbrirConsulta(QStringLiteral("select nfcod, nfempparcod, nfparcod, nfnum, nfsta, nfopnfcod, nfdevolnfcod, nfvlcreddevolgerado "
                                                 "from nf where nfcod = :0 for update"),
                                  nfcod);
        if (nota->vazia()) throw Excecao(QStringLiteral("Nota fiscal de devolução não encontrada."));
        if (nota->texto(QStringLiteral("nfsta")).trimmed() == QLatin1String("EX")) throw Excecao(QStringLiteral("Esta nota fical já está cancelada"));
        empresa = nota->inteiro(QStringLiteral("nfempparcod"));
        const int venda = nota->inteiro(QStringLiteral("nfdevolnfcod"));
        const int numero = nota->inteiro(QStringLiteral("nfnum"));
        const int parceiro = nota->inteiro(QStringLiteral("nfparcod"));
        const int operacao = nota->inteiro(QStringLiteral("nfopnfcod"));
        const Decimal gerado = nota->decimal(QStringLiteral("nfvlcreddevolgerado"));
        // the sale invoice locked before its credit is read, so a settlement cannot consume it meanwhile
        ExecutarComando(QStringLiteral("select 1 from nf where nfcod = :0 for update"), venda);
        // Nothing has been written up to this point. If the sale no longer has the generated
        // credit available, the cancel stops here and the return stays valid.
        if (!CreditoDevolucaoDisponivel(venda, gerado)) throw Abortar();
        // The outgoing movements are made under the status of the return's own operation, not that
        // of the sale's.
        const QString status =
            ValorTexto(SelecionarValor(QStringLiteral("Select opnfsta from opnf where opnfcod = :0"), operacao)).trimmed();
        // From here on the balance queries skip this return, so its quantities can be returned
        // again.
        ExecutarComando(QStringLiteral("Update nf set nfsta = 'EX' where nfcod =:0 and nfempparcod=:1"), {nfcod, empresa});
        // The exact opposite of the last update in Gravar, on the same column of the sale: 312.00
        // added there is 312.00 taken off here.
        ExecutarComando(QStringLiteral("update nf set nfvlcreddevol = coalesce(nfvlcreddevol, 0) - :0 where nfcod = :1"),
                        {devDecimalVar(gerado), venda});
        // The quantities come from the stored rows, so a quantity that damage handling made
        // pending leaves the pending stock in full, even if nothing was typed as pending.
        auto itens = AbrirConsulta(QStringLiteral("select nfiprocod, nfiuvecod, nfiqtde, nfiqtdedevolpend, nfiqtdedevolreprocesso from nfi "
                                                  "where nfinfcod = :0 order by nfiseq"),
                                   nfcod);
        for (itens->primeiro(); !itens->eof(); itens->proximo()) {
            const int p = itens->inteiro(QStringLiteral("nfiprocod")), u = itens->inteiro(QStringLiteral("nfiuvecod"));
            // Each movement of the save has its opposite here, with direction "S": the whole
            // quantity first, then the pending and reprocessing parts where they are above zero.
            devMovimentarItem(empresa, p, u, QStringLiteral("S"), status, QStringLiteral("f_insert_estmv"), itens->decimal(QStringLiteral("nfiqtde")),
                              historico, numero, parceiro, operacao, QStringLiteral("CANCELAMENTO"));
            if (itens->decimal(QStringLiteral("nfiqtdedevolpend")) > Decimal())
                devMovimentarItem(empresa, p, u, QStringLiteral("S"), status, QStringLiteral("f_insert_estpendmv"),
                                  itens->decimal(QStringLiteral("nfiqtdedevolpend")), historico, numero, 0, 0, QString());
            if (itens->decimal(QStringLiteral("nfiqtdedevolreprocesso")) > Decimal())
                devMovimentarItem(empresa, p, u, QStringLiteral("S"), status, QStringLiteral("f_insert_estreprocessomv"),
                                  itens->decimal(QStringLiteral("nfiqtdedevolreprocesso")), historico, numero, 0, 0, QString());
        }
        // The batch stock is reversed apart from the item stock, from the batch rows that the
        // return saved.
        auto lotes = AbrirConsulta(QStringLiteral("select nfiloteprocod, nfiloteuvecod, nfilotelotecod, nfiloteqtde, nfiloteqtdedevolpend "
                                                  "from nfilote where nfilotenfcod = :0"),
                                   nfcod);
        for (lotes->primeiro(); !lotes->eof(); lotes->proximo()) {
            const int p = lotes->inteiro(QStringLiteral("nfiloteprocod")), u = lotes->inteiro(QStringLiteral("nfiloteuvecod")),
                      l = lotes->inteiro(QStringLiteral("nfilotelotecod"));
            devMovimentarLote(empresa, p, u, l, QStringLiteral("S"), status, false, lotes->decimal(QStringLiteral("nfiloteqtde")), historico, numero);
            if (lotes->decimal(QStringLiteral("nfiloteqtdedevolpend")) > Decimal())
                devMovimentarLote(empresa, p, u, l, QStringLiteral("S"), status, true, lotes->decimal(QStringLiteral("nfiloteqtdedevolpend")),
                                  historico, numero);
        }
    });
    // after the commit: the blocked stock set again can no longer turn the saved document into
    // a failure (logged; the next run repairs it)
    ExecutarAposConfirmar(QStringLiteral("estoque bloqueado"), [empresa] { ExecutarComando(QStringLiteral("select f_tratar_bloqueada(:0)"), empresa); });
}

namespace {

// The condition of the return operations that fit a sale invoice: active entry operations of
// the sale operation's status and of a return type that fits the sale.
QString condicaoOperacaoDevolucao(int notaVenda)
{
    // Reads the status and type of the sale's operation, so merely building the SQL of either
    // function below already queries the database.
    const QVariantList v = SelecionarValor(QStringLiteral("select trim(coalesce(o.opnfsta, '')), trim(coalesce(o.opnftopnfcod, '')) from nf "
                                                          "join opnf o on o.opnfcod = nf.nfopnfcod where nf.nfcod = :0"),
                                           notaVenda)
                               .toList();
    const QString status = ValorTexto(v.value(0));
    const QString tipo = ValorTexto(v.value(1));
    // The sale's type decides the return types offered: "BO" allows "DB", "DF" and "AR" allow
    // "SR", and any other type, an empty one included, allows "DC", "DO", "SR" and "RM".
    const QString tipos = tipo == QLatin1String("BO")                                    ? QStringLiteral("('DB')")
                          : (tipo == QLatin1String("DF") || tipo == QLatin1String("AR")) ? QStringLiteral("('SR')")
                                                                                          : QStringLiteral("('DC','DO','SR','RM')");
    // the status is the sale's own, read above; never typed text
    QString st = status;
    // The status is placed between quotes in the SQL text, so everything except capital letters is
    // removed; a quote in the column cannot end the literal early.
    st.remove(QRegularExpression(QStringLiteral("[^A-Z]")));
    // The text begins without "and" or "where", because the callers put it behind either of them.
    // It holds no bound place, which leaves ":0" free for each caller's own filter.
    return QStringLiteral("opnfsit <> 'I' and (opnfnat = 'E') and opnfsta in ('%1') and (opnftopnfcod in %2)").arg(st, tipos);
}

} // namespace

// Looks up the description of one operation code, bound as ":0". A code that exists but does not
// fit the sale gives no row, just like an unknown one.
QString SqlOperacaoDevolucaoCliente(int notaVenda)
{
    return QStringLiteral("select Cast(opnfdes||' '||'-'||' '||Cast(opnfsta as varchar(2)) as varchar(254)) as Descricao from opnf "
                          "where (opnfcod = :0) and ")
        + condicaoOperacaoDevolucao(notaVenda);
}

// The list behind the same choice: sharing the condition with the lookup above means that the
// codes listed are those the lookup accepts. Here ":0" is the filter on the description, with the
// wildcards supplied by the caller. The filter repeats the whole expression because a column alias
// cannot be used in a where clause, while order by accepts it.
QString SqlListaOperacoesDevolucaoCliente(int notaVenda)
{
    return QStringLiteral("select opnfcod,Cast(opnfdes||' '||'-'||' '||Cast(opnfsta as varchar(2)) as varchar(254)) as Descrição from opnf where ")
        + condicaoOperacaoDevolucao(notaVenda)
        + QStringLiteral(" and (Cast(opnfdes||' '||'-'||' '||Cast(opnfsta as varchar(2)) as varchar(254)) like :0) order by Descrição");
}
