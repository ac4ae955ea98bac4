/*
 * Loads a stored invoice with its items for editing, tests the edited copy and writes it back.
 * Carregar fills one NotaManutencaoNF, which the caller changes and passes to ChecarGravacao and
 * then to Gravar; Gravar does not repeat those checks, so the order matters. The original number
 * and series set on loading must stay as they were, because both later steps compare against them.
 * The remaining functions stand alone: they tell whether editing is allowed, derive a CFOP letter,
 * divide the freight over the items and supply the search query.
 */
#include "edocs/nfe/ManutencaoNFSaida.h"

#include "framework/business/Rateio.h"
#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/TransacaoAtomica.h"
#include "sales/invoicing/PreChecagensNF.h"

namespace {

Decimal CentavosManNF(const Decimal &d) { return d.arredondado(2); }

QString DinheiroManNF(const Decimal &d) { return d.arredondado(2).paraTextoBR(2); }

} // namespace

namespace ManutencaoNFSaida {

bool PodeEditar(int nfcod) { return PermiteAlterarNotaFiscal(nfcod); }

NotaManutencaoNF Carregar(int nfcod)
{
    // Values are read by column position below, so a column added in the middle shifts the later
    // indexes. Where coalesce is used, a null arrives as 0 or as an empty text.
    auto c = AbrirConsulta(QStringLiteral("select nfcod, nfempparcod, coalesce(nfparcod, 0), coalesce(nfopnfcod, 0), nfnum, nfserie, "
                                          "nfdtemi, nfdtsai, coalesce(nftipofrete, ''), nfvl, coalesce(nfvlpro, 0), "
                                          "coalesce(nfvlfrete, 0), coalesce(nfobs, ''), nfhrsai, coalesce(nfmodelo, ''), "
                                          "coalesce(nftipoemissao, ''), coalesce(nftranspcod, 0), coalesce(nfvol, 0) "
                                          "from nf where nfcod = :0"),
                           nfcod);
    if (c->eof())
        throw Excecao(QStringLiteral("Nota fiscal não encontrada."));
    NotaManutencaoNF n;
    n.nfcod = nfcod;
    n.empresa = c->valor(1).toInt();
    n.parceiro = c->valor(2).toInt();
    n.opnfcod = c->valor(3).toInt();
    // numero is the field to edit, while numeroOriginal remembers what the database holds; serie
    // and serieOriginal work the same way.
    n.numero = n.numeroOriginal = c->valor(4).toInt();
    n.serie = n.serieOriginal = c->valor(5).toString();
    n.emissao = c->valor(6).toDate();
    n.saida = c->valor(7).toDate();
    n.tipoFrete = c->valor(8).toString();
    n.vl = ValorDecimal(c->valor(9));
    n.vlPro = ValorDecimal(c->valor(10));
    n.vlFrete = ValorDecimal(c->valor(11));
    n.obs = c->valor(12).toString();
    n.horaSaida = c->valor(13).toTime();
    n.modelo = c->valor(14).toString().trimmed();
    n.tipoEmissao = c->valor(15).toString().trimmed();
    n.transportadora = c->valor(16).toInt();
    n.volumes = ValorDecimal(c->valor(17));
    n.chave = ValorTexto(SelecionarValor(QStringLiteral("select nfechave from nfe where nfenfcod = :0"), nfcod)).trimmed();
    auto i = AbrirConsulta(QStringLiteral("select nficod, nfivl, nfivlfrete, nfivlseguro, coalesce(nfivlicmsst, 0), coalesce(nfivlipi, 0), "
                                          "coalesce(nfivloutrasdesp, 0), coalesce(nfivldesc, 0), coalesce(nficfopcod, 0), "
                                          "coalesce(nficstcod, ''), coalesce(nficstpiscofinscod, ''), coalesce(nficstipicod, ''), "
                                          "coalesce(nficsosncod, ''), coalesce(nficbenef, ''), coalesce(nfibcicms, 0), "
                                          "coalesce(nfialiqicms, 0), coalesce(nfivlicms, 0), coalesce(nfibcicmsst, 0), coalesce(nfialiqiva, 0), "
                                          "coalesce(nfialiqipi, 0), coalesce(nfivldespnrat, 0) from nfi where nfinfcod = :0 "
                                          "order by nfiseq, nficod"),
                           nfcod);
    for (; !i->eof(); i->proximo()) {
        ItemManutencaoNF t;
        t.nficod = i->valor(0).toInt();
        t.vl = ValorDecimal(i->valor(1));
        t.frete = ValorDecimal(i->valor(2));
        t.seguro = ValorDecimal(i->valor(3));
        t.icmsst = ValorDecimal(i->valor(4));
        t.ipi = ValorDecimal(i->valor(5));
        t.outrasDesp = ValorDecimal(i->valor(6));
        t.desconto = ValorDecimal(i->valor(7));
        t.cfop = i->valor(8).toInt();
        t.cst = i->valor(9).toString();
        t.cstPisCofins = i->valor(10).toString();
        t.cstIpi = i->valor(11).toString();
        t.csosn = i->valor(12).toString();
        t.beneficio = i->valor(13).toString();
        t.bcIcms = ValorDecimal(i->valor(14));
        t.aliqIcms = ValorDecimal(i->valor(15));
        t.vlIcms = ValorDecimal(i->valor(16));
        t.bcIcmsSt = ValorDecimal(i->valor(17));
        t.aliqIva = ValorDecimal(i->valor(18));
        t.aliqIpi = ValorDecimal(i->valor(19));
        t.despNRat = ValorDecimal(i->valor(20));
        n.itens.push_back(t);
    }
    return n;
}

// Compares the partner's state with the company's, both looked up in par. With the company in SP,
// a partner in SP gives E, one in RJ gives I, and one with "EX" or no state gives F.
QString LetraOrigemCFOP(int parceiro, int empresa)
{
    const QString sql = QStringLiteral("select coalesce(munufsigla, '') from mun join par on parcod=:0 and parmuncod=muncod");
    const QString uf = ValorTexto(SelecionarValor(sql, parceiro)).trimmed();
    if (uf == ValorTexto(SelecionarValor(sql, empresa)).trimmed()) return QStringLiteral("E");
    if (uf.isEmpty() || uf == QLatin1String("EX")) return QStringLiteral("F");
    return QStringLiteral("I");
}

std::vector<Decimal> RatearFrete(const Decimal &frete, const std::vector<Decimal> &valoresItens)
{
    Decimal total;
    for (const Decimal &v : valoresItens)
        total = total + v;
    std::vector<Decimal> partes;
    Decimal soma;
    for (size_t i = 0; i < valoresItens.size(); ++i) {
        // The last item takes what is left, so rounding loses no cent: 10.00 over three equal
        // items gives 3.33, 3.33 and 10.00 - 6.66 = 3.34. When the items total zero, the last one
        // goes through CalcularRateio like the rest.
        const Decimal parte = i + 1 == valoresItens.size() && total != Decimal(0)
            ? frete - soma
            : CentavosManNF(CalcularRateio(frete, valoresItens[i], total));
        soma = soma + parte;
        partes.push_back(parte);
    }
    return partes;
}

QString SqlBuscaNotas()
{
    // Parameter :0 is a LIKE pattern on the number as text, so "12%" finds 12, 120 and 1234; :1 is
    // the company. The last join keeps only operations with opnfnat 'S'.
    return QStringLiteral("select nfcod,nfnum,nfserie,nfparcod,pardes as Razao,nfcadhorario,nfvl from nf "
                          "join par on cast(nfnum as varchar(254)) like :0 and nfempparcod = :1 and parcod = nfparcod "
                          "join opnf on opnfcod = nfopnfcod and opnfnat = 'S' order by nfnum");
}

// There are three outcomes: nullopt means the invoice may be saved, a non-empty text is the reason
// for refusal, and an empty text means the user answered no to a question. A caller must therefore
// test has_value() and not just whether the text is empty.
std::optional<QString> ChecarGravacao(const NotaManutencaoNF &n, const std::function<bool(const QString &)> &confirmar)
{
    // Matters only for the invoice total further down; a difference in the products' total is
    // refused whatever this setting says.
    const bool permiteDiferenca = ValorTexto(SelecionarValor(QStringLiteral("select conf_nf_permite_lancar_valor_in from conf "
                                                                            "where confempparcod = :0"),
                                                             n.empresa))
        == QStringLiteral("S");
    if (n.opnfcod <= 0)
        return QStringLiteral("Informe a operação da nota fiscal.");
    // Looked up only when the number or series was changed, so an unchanged invoice is not held
    // back by a duplicate already stored. The test on nfcod leaves out the invoice itself.
    if ((n.numero != n.numeroOriginal || n.serie != n.serieOriginal)
        && ExisteRegistro(QStringLiteral("select nfcod from nf where nfnum = :0 and nfserie = :1 and nfparcod = :2 and nfcod <> :3 "
                                         "and nfempparcod = :4"),
                          {n.numero, n.serie, n.parceiro, n.nfcod, n.empresa}))
        return QStringLiteral("Já existe outra nota fiscal com o mesmo parceiro, número e série.");
    if (n.emissao.isValid() && n.saida.isValid() && n.saida < n.emissao)
        return QStringLiteral("Data de emissão não pode ser posterior à data de saída.");
    // against the server's clock, never the workstation's
    const QDate hoje = DataHoraServidor().date();
    if (n.emissao.isValid() && n.emissao > hoje)
        return QStringLiteral("Data de emissão não pode ser posterior à data atual.");
    if (n.saida.isValid() && n.saida > hoje && !confirmar(QStringLiteral("A data de saída é posterior à data atual. Deseja continuar?")))
        return QString();
    if (n.emissao.isValid() && n.saida.isValid()) {
        const qint64 dias = n.emissao.daysTo(n.saida);
        // Up to 3 days pass without a question, 4 to 10 bring the milder one and 11 or more the
        // stronger. For an invoice issued on the 1st, leaving on the 4th asks nothing, on the 5th
        // the milder, on the 12th the stronger.
        if (dias >= 11) {
            if (!confirmar(QStringLiteral("A data de saída não pode exceder em mais de dez dias a data de emissão! Deseja lançar mesmo assim?")))
                return QString();
        } else if (dias > 3) {
            if (!confirmar(QStringLiteral("A data de saída pode estar errada. Ela supera em três dias a data de emissão. Deseja continuar?")))
                return QString();
        }
    }
    Decimal produtos, total;
    for (const ItemManutencaoNF &i : n.itens) {
        produtos = produtos + i.vl;
        // ICMS itself is not added; only ICMS-ST and IPI come on top of the item value. An item of
        // 100 with freight 10, insurance 2, IPI 5 and discount 7 adds 110 here and 100 to
        // produtos.
        total = total + i.vl + i.frete + i.seguro + i.icmsst + i.ipi + i.outrasDesp - i.desconto;
    }
    if (CentavosManNF(n.vlPro) != CentavosManNF(produtos))
        return QStringLiteral("O Valor Total do produto não confere.\r\n- Valor lançado no cabeçalho : ") + DinheiroManNF(n.vlPro)
            + QStringLiteral("\r\n- Total lançado nos itens    : ") + DinheiroManNF(produtos);
    if (CentavosManNF(n.vl) != CentavosManNF(total)) {
        const QString valores = QStringLiteral("- Valor lançado no cabeçalho : ") + DinheiroManNF(n.vl)
            + QStringLiteral("\r\n- Valor Total lançado nos itens    : ") + DinheiroManNF(total);
        if (!permiteDiferenca)
            return QStringLiteral("Os Valores total da nota não conferem.") + valores;
        if (!confirmar(QStringLiteral("Os Valores total da nota não conferem. Deseja lançar mesmo assim?") + valores))
            return QString();
    }
    // the expense documents of the invoice: those of treatment "P" are the items' expenses not
    // apportioned; those of "G" are apportioned over items the invoice must have
    Decimal despesasItens;
    // Rounded per item before adding, unlike the totals above, which are rounded after: two items
    // of 0.004 add up to 0.00 here, not 0.01.
    for (const ItemManutencaoNF &i : n.itens) despesasItens = despesasItens + i.despNRat.arredondado(2);
    // The stored number and series are used because the typed ones are not in the database yet. A
    // sum without group by returns one row even when nothing matches, and coalesce makes it 0, so
    // no eof() test is needed.
    const auto despesas = AbrirConsulta(QStringLiteral("select coalesce(sum(nfodvc) filter (where opnftrat = 'P'), 0), "
                                                       "coalesce(sum(nfodvc) filter (where opnftrat = 'G'), 0) from nfod "
                                                       "join opnf on opnfcod = nfodopnfcod where nfodnfnum = :0 and nfodnfserie = :1 "
                                                       "and nfodnfparcod = :2 and nfodnfempparcod = :3"),
                                        {n.numeroOriginal, n.serieOriginal, n.parceiro, n.empresa});
    const Decimal naoRateadas = ValorDecimal(despesas->valor(0)).arredondado(2), rateadas = ValorDecimal(despesas->valor(1));
    if (CentavosManNF(naoRateadas) != CentavosManNF(despesasItens))
        return QStringLiteral("Erro no lançamento das despesas não rateadas.");
    if (rateadas > Decimal(0) && n.itens.empty())
        return QStringLiteral("É necessário itens para se lançar despesas rateadas!");
    return std::nullopt;
}

void Gravar(const NotaManutencaoNF &n, int usuario)
{
    TTransacaoAtomica transacao;
    // Locks the invoice's row until the transaction ends, so two saves of the same invoice run one
    // after the other. It also catches an invoice deleted since it was loaded.
    if (ValorInteiro(SelecionarValor(QStringLiteral("select nfcod from nf where nfcod = :0 for update"), n.nfcod)) != n.nfcod)
        throw Excecao(QStringLiteral("Nota fiscal não encontrada."));
    // A blank model keeps the stored one, while an invalid exit time and a carrier of 0 are
    // written as null, since Carregar turned a null carrier into 0. The change time comes from the
    // database's clock.
    ExecutarComando(QStringLiteral("update nf set nfnum = :0, nfserie = :1, nfdtemi = :2, nfdtsai = :3, nftipofrete = :4, nfvl = :5, "
                                   "nfvlfrete = :6, nfobs = :7, nfaltusuparcod = :8, nfalthorario = localtimestamp, nfhrsai = :9, "
                                   "nfmodelo = coalesce(nullif(:10, ''), nfmodelo), nftranspcod = :11, nfvol = :12 where nfcod = :13"),
                    {n.numero, n.serie, n.emissao, n.saida, n.tipoFrete, QVariant::fromValue(n.vl), QVariant::fromValue(n.vlFrete),
                     n.obs, usuario, n.horaSaida.isValid() ? QVariant(n.horaSaida) : QVariant(), n.modelo,
                     n.transportadora > 0 ? QVariant(n.transportadora) : QVariant(), QVariant::fromValue(n.volumes), n.nfcod});
    for (const ItemManutencaoNF &i : n.itens) {
        // Items are updated here, never added or removed, and their value, insurance and discount
        // stay as stored.
        const int linhas = ExecutarComando(
            QStringLiteral("update nfi set nficfopcod = :0, nficstcod = :1, nficstpiscofinscod = :2, nficstipicod = :3, "
                           "nficsosncod = :4, nficbenef = :5, nfibcicms = :6, nfialiqicms = :7, nfivlicms = :8, nfivlfrete = :9, "
                           "nfibcicmsst = :10, nfivlicmsst = :11, nfialiqiva = :12, nfivlipi = :13, nfialiqipi = :14, "
                           "nfivldespnrat = :15, nfivloutrasdesp = :16 where nfinfcod = :17 and nficod = :18"),
            {i.cfop, i.cst, i.cstPisCofins, i.cstIpi, i.csosn.isEmpty() ? QVariant() : QVariant(i.csosn), i.beneficio,
             QVariant::fromValue(i.bcIcms), QVariant::fromValue(i.aliqIcms), QVariant::fromValue(i.vlIcms),
             QVariant::fromValue(i.frete), QVariant::fromValue(i.bcIcmsSt), QVariant::fromValue(i.icmsst),
             QVariant::fromValue(i.aliqIva), QVariant::fromValue(i.ipi), QVariant::fromValue(i.aliqIpi),
             QVariant::fromValue(i.despNRat), QVariant::fromValue(i.outrasDesp), n.nfcod, i.nficod});
        // A count other than 1 means the item is gone or belongs to another invoice; the throw
        // leaves confirmar() unreached.
        if (linhas != 1)
            throw Excecao(QStringLiteral("Item da nota fiscal não encontrado."));
    }
    // The key is written for this issue type alone; for others an edited chave is not saved.
    if (n.tipoEmissao == QLatin1String("T"))
        ExecutarComando(QStringLiteral("update nfe set nfechave = :0 where nfenfcod = :1"), {n.chave, n.nfcod});
    // For operations of type 'DC', nfsupparcod is taken again from the rca row of the invoice's
    // nfrcaparcod. If there is no such row, the subselect gives null and the field is cleared.
    ExecutarComando(QStringLiteral("update nf set nfsupparcod = (select rcasupparcod from rca where rcaparcod = nfrcaparcod) "
                                   "where nfcod = :0 and exists (select 1 from opnf where opnfcod = nfopnfcod and opnftopnfcod = 'DC')"),
                    n.nfcod);
    // nfi carries its own copy of the number and series, which must follow the header's.
    if (n.numero != n.numeroOriginal || n.serie != n.serieOriginal)
        ExecutarComando(QStringLiteral("update nfi set nfinfnum = :0, nfinfserie = :1 where nfinfcod = :2"), {n.numero, n.serie, n.nfcod});
    // Reached only when the statements above went through, so header, items and key are committed
    // together.
    transacao.confirmar();
}

} // namespace ManutencaoNFSaida
