/*
 * Checks, saves, reads and marks as deleted an import proposal held in pi (header), pii (items)
 * and piod (expenses). GravarPropostaImportacao checks and adjusts a copy, writes header, items
 * and expenses in one transaction, and then has the database calculate the costs. The column lists
 * are shared by reading and saving, so values an item was read with find their way back. piversao,
 * raised by each save and deletion, is how a save notices that the proposal changed after it was
 * read.
 */
#include "purchasing/orders/importacao/GravacaoPropostaImportacao.h"

#include "purchasing/orders/importacao/CustoImportacao.h"

#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/session/Sessao.h"

#include <QSet>

namespace {

QVariant comoParametro(const Decimal &d) { return QVariant::fromValue(d); }
void recusarProposta(const QString &mensagem) { throw Excecao(mensagem); }

Decimal valorItem(const TItemPropostaImportacao &i, const char *coluna)
{
    return ValorDecimal(i.valores.value(QString::fromLatin1(coluna)));
}

// Runs before the transaction and stops at the first failing rule, so a refused proposal takes no
// lock and writes nothing.
void conferir(const TPropostaImportacao &p)
{
    if (p.fornecedor <= 0 || !ExisteRegistro(QStringLiteral("select 1 from forn where forparcod = :0"), p.fornecedor))
        recusarProposta(QStringLiteral("Informe o Fornecedor."));
    if (p.cambioFOB <= Decimal()) recusarProposta(QStringLiteral("Informe o Cambio FOB."));
    // The flag is taken as the proposal brings it; LerPropostaImportacao sets it from the
    // supplier.
    if (p.fornecedorEstrangeiro && p.cambioFrete <= Decimal()) recusarProposta(QStringLiteral("Informe o Cambio Frete."));
    if (p.itens.isEmpty()) recusarProposta(QStringLiteral("Informe os itens da proposta."));
    // Product and packaging together must be unique: product 10 in packagings 1 and 2 passes, 10
    // in packaging 1 twice is refused.
    QSet<QPair<int, int>> vistos;
    for (const TItemPropostaImportacao &i : p.itens) {
        if (i.produto <= 0 || i.embalagem <= 0) recusarProposta(QStringLiteral("Informe o produto e a embalagem do item."));
        if (vistos.contains({i.produto, i.embalagem}))
            recusarProposta(QStringLiteral("O produto %1 está repetido na proposta.").arg(i.produto));
        vistos.insert({i.produto, i.embalagem});
    }
    for (const TDespesaPropostaImportacao &d : p.despesas) {
        if (d.tipo <= 0) recusarProposta(QStringLiteral("Informe o Tipo de Operação da despesa."));
        if (d.valor <= Decimal()) recusarProposta(QStringLiteral("O valor desta despesa deve ser maior que zero!"));
    }
}

// Locks a stored proposal and refuses it when another station saved it since it was read.
void travar(const TPropostaImportacao &p)
{
    // "for update" holds the row until the transaction ends, so this has to run inside it and
    // before the writes. A second save of the same proposal waits here until the first is over.
    const QVariant versao = SelecionarValor(
        QStringLiteral("select piversao from pi where picod = :0 and piempparcod = :1 for update"), {p.codigo, p.empresa});
    if (versao.isNull())
        recusarProposta(QStringLiteral("A proposta %1 não existe nesta empresa.").arg(p.codigo));
    // A proposal read at version 4 and saved elsewhere as 5 stops here. A deletion raises the
    // version too, so it also stops a save of data read before it.
    if (ValorInteiro(versao) != p.versao)
        recusarProposta(QStringLiteral("Gravação Cancelada! A proposta %1 foi alterada por outro usuário depois de aberta "
                              "nesta tela.")
                   .arg(p.codigo));
}

// The save-time adjustments of the items: freight from the header, other expenses, the
// share of the origin fee, unit values and insurance.
void ajustarItens(TPropostaImportacao &p)
{
    Decimal somaDespesas;
    for (const TDespesaPropostaImportacao &d : p.despesas) somaDespesas += d.valor;
    // One figure, made from the sum of the expenses and the header's value, goes unchanged to each
    // item.
    const Decimal outras = OutrasDespesasItem(somaDespesas, p.outrasDespesas);
    for (TItemPropostaImportacao &i : p.itens) {
        // Comes before the insurance, because SeguroItem below reads the new i.frete.
        i.frete = FreteItemNaGravacao(i.frete, p.frete, i.quantidade);
        i.valores[QStringLiteral("piivloutrasdesp")] = comoParametro(outras);
        i.valores[QStringLiteral("piitaxaorigem")] = comoParametro(ParcelaTaxaOrigem(i.valor, p.valorProdutos, p.taxaOrigem));
        const auto unitario = ValorUnitarioGravado(i.valor, i.quantidade);
        // Without a unit value the column is left empty instead of receiving 0.
        i.valores[QStringLiteral("piivlunit")] = unitario ? comoParametro(*unitario) : QVariant();
        const Decimal a = i.valor + valorItem(i, "piitaxaforn");
        // Adds the item's ICMS, II, IPI, PIS and COFINS as they stand, without recalculating them:
        // 18 + 10 + 5 + 2 + 9 gives 44.
        const Decimal t = valorItem(i, "piivlicms") + valorItem(i, "piiimpvlii") + valorItem(i, "piivlipi") +
                          valorItem(i, "piivlpis") + valorItem(i, "piivlcofins");
        i.valores[QStringLiteral("piivlseguro")] = comoParametro(SeguroItem(p.fornecedorEstrangeiro, a, i.frete, t));
        i.valores[QStringLiteral("piivloutrasdespforn")] = comoParametro(Decimal());
    }
    // Replaces the value the caller passed, and has to precede gravarCabecalho, which stores it.
    p.dolarPtax = DolarComPtax(p.cambioFOB, p.ptax);
}

void gravarCabecalho(TPropostaImportacao &p)
{
    // These header totals are summed from the items at each save; LerPropostaImportacao does not
    // read them back.
    Decimal bc, icms, ipi, isento, desc;
    for (const TItemPropostaImportacao &i : p.itens) {
        bc += valorItem(i, "piibcicms");
        icms += valorItem(i, "piivlicms");
        ipi += valorItem(i, "piivlipi");
        isento += valorItem(i, "piivlisento");
        desc += valorItem(i, "piivldesc");
    }
    // Code 0 marks a new proposal. It gets a sequence number and a bare row at version 0, and the
    // update below then fills new and stored proposals alike. gravarItens and gravarDespesas need
    // the code, so this step precedes them.
    if (p.codigo == 0) {
        p.codigo = ValorInteiro(SelecionarValor(QStringLiteral("select nextval('pi_picod_seq')")));
        ExecutarComando(QStringLiteral("insert into pi (picod, piempparcod, picadusuparcod, picadhorario, pitipofrete, "
                                       "pista, piversao) values (:0, :1, :2, :3, 'C', 'AA', 0)"),
                        {p.codigo, p.empresa, ParceiroUsuarioLogado, DataHoraServidor()});
        p.versao = 0;
    }
    // The order is that of :0 to :23 in the update. bc stands there twice, for pivl and for
    // pibcicms, and an empty number is stored as NULL.
    const QVariantList v{p.fornecedor, CodigoOuNulo(p.cliente), p.numero.isEmpty() ? QVariant() : QVariant(p.numero),
                         p.numeroProcesso, comoParametro(p.cambioFOB), comoParametro(p.cambioFrete), comoParametro(p.ptax), comoParametro(p.dolarPtax),
                         comoParametro(p.taxaFuel), p.adicoes, comoParametro(p.taxaOrigem), comoParametro(p.valorProdutos), comoParametro(bc), comoParametro(bc),
                         comoParametro(icms), comoParametro(p.frete), comoParametro(desc), comoParametro(isento), comoParametro(p.outrasDespesas), comoParametro(ipi),
                         comoParametro(p.pesoBruto), comoParametro(p.pesoLiquido), p.observacao, p.codigo};
    ExecutarComando(QStringLiteral(
                        "update pi set piparcod = :0, picliparcod = :1, pinum = :2, pinumproc = :3, "
                        "pivldolar = :4, pivldolarfrete = :5, piptax = :6, pidolarptax = :7, pitaxafuel = :8, "
                        "piadicao = :9, pitaxaorigem = :10, pivlpro = :11, pivl = :12, pibcicms = :13, pivlicms = :14, "
                        "pivlfrete = :15, pivldesc = :16, pivlisento = :17, pivloutrasdesp = :18, pivlipi = :19, "
                        "pipesobruto = :20, pipesoliq = :21, piobs = :22, pista = 'AA', piversao = piversao + 1 "
                        "where picod = :23"),
                    QVariant(v));
    // Mirrors "piversao + 1" in memory: 0 becomes 1 at a first save, 4 becomes 5 later on. travar
    // compares this number at the next save, so the caller need not read the proposal again.
    ++p.versao;
}

void gravarItens(const TPropostaImportacao &p)
{
    // The rows are replaced as a whole, so a column that is not written again below loses its
    // stored value.
    ExecutarComando(QStringLiteral("delete from pii where piipicod = :0"), p.codigo);
    // Column names and values are both built by walking this list, which keeps them in step. A
    // name here must not also be among the fixed columns, as PostgreSQL refuses an insert that
    // names a column twice.
    const QStringList extras = ColunasValorItemProposta() + ColunasLevadasItemProposta();
    QStringList colunas{QStringLiteral("piipicod"), QStringLiteral("piipiempparcod"), QStringLiteral("piipiparcod"),
                        QStringLiteral("piiforparcod"), QStringLiteral("piiprocod"), QStringLiteral("piiuvecod"),
                        QStringLiteral("piiseq"), QStringLiteral("piiqtde"), QStringLiteral("piivl"),
                        QStringLiteral("piivlfrete"), QStringLiteral("piivloutrasdesp"), QStringLiteral("piitaxaorigem"),
                        QStringLiteral("piivlunit"), QStringLiteral("piivltabunit"), QStringLiteral("piivlseguro"),
                        QStringLiteral("piivloutrasdespforn"), QStringLiteral("piicadusuparcod"),
                        QStringLiteral("piialtusuparcod")};
    const int fixas = colunas.size();
    colunas << extras;
    QStringList marcas;
    // The 18 fixed columns, 38 value columns and 18 carried ones take :0 to :73.
    for (int k = 0; k < colunas.size(); ++k) marcas << QStringLiteral(":%1").arg(k);
    const int n = colunas.size();
    // The two joined lists fill %1 and %2 in one call, and the other marks get the numbers that
    // follow the columns: with n = 74, :74 to :80. Selecting from uve copies the packaging's
    // current description, unit and multiplier into the item.
    const QString sql =
        QStringLiteral("insert into pii (%1, piiuvedes, piiuveun, piiuvemult, piiaprovcredicms, piiaprovcredipi, "
                       "piiaprovcredpiscofins, piicadhorario, piialthorario) "
                       "select %2, u.uvedes, u.uveun, u.uvemult, "
                       "(select estaprovcredicms from est where estempparcod = :%3 and estprocod = :%4), "
                       "(select estaprovcredipi from est where estempparcod = :%5 and estprocod = :%6), "
                       "(select empaprovcredpiscofins from emp where empparcod = :%7), localtimestamp, localtimestamp "
                       "from uve u where u.uveprocod = :%8 and u.uvecod = :%9")
            .arg(colunas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")))
            .arg(n)
            .arg(n + 1)
            .arg(n + 2)
            .arg(n + 3)
            .arg(n + 4)
            .arg(n + 5)
            .arg(n + 6);
    int seq = 0;
    for (const TItemPropostaImportacao &i : p.itens) {
        // The order must match colunas. Positions restart at 1 in each save and follow the list,
        // and piivlunit is passed twice because piivltabunit receives the same value.
        QVariantList v{p.codigo, p.empresa, p.fornecedor, p.fornecedor, i.produto, i.embalagem, ++seq,
                       comoParametro(i.quantidade), comoParametro(i.valor), comoParametro(i.frete), i.valores.value(QStringLiteral("piivloutrasdesp")),
                       i.valores.value(QStringLiteral("piitaxaorigem")), i.valores.value(QStringLiteral("piivlunit")),
                       i.valores.value(QStringLiteral("piivlunit")), i.valores.value(QStringLiteral("piivlseguro")),
                       i.valores.value(QStringLiteral("piivloutrasdespforn")), ParceiroUsuarioLogado,
                       ParceiroUsuarioLogado};
        // Active in debug builds: a fixed column added without its value would shift the values
        // after it.
        Q_ASSERT(v.size() == fixas);
        // a new item starts with 0 in its ICMS base, ICMS ST base and IPI
        static const QStringList zerados{QStringLiteral("piibcicms"), QStringLiteral("piibcicmsst"), QStringLiteral("piivlipi")};
        // An absent column goes in as an empty value, except the three in zerados, which get 0.
        // contains() decides, so a column that is present keeps its value even when that is empty.
        for (const QString &c : extras)
            v << (i.valores.contains(c) || !zerados.contains(c) ? i.valores.value(c) : comoParametro(Decimal()));
        // each placeholder bound by its place in the statement
        v << p.empresa << i.produto << p.empresa << i.produto << p.empresa << i.produto << i.embalagem;
        // The select yields no row when the packaging does not belong to the product, and the
        // insert then reports 0 instead of 1.
        if (ExecutarComando(sql, QVariant(v)) != 1)
            recusarProposta(QStringLiteral("A embalagem %1 do produto %2 não existe.").arg(i.embalagem).arg(i.produto));
    }
}

void gravarDespesas(TPropostaImportacao &p)
{
    // codes of new expenses follow the highest stored one, read under the proposal's lock
    int ultimo = ValorInteiro(SelecionarValor(
        QStringLiteral("select coalesce(max(piodcod), 0) from piod where piodpicod = :0"), p.codigo));
    // The highest code was read before the delete, so this save does not reuse a code it frees:
    // with 1, 2 and 3 stored and 3 removed, a new expense gets 4.
    QStringList mantidos;
    for (const TDespesaPropostaImportacao &d : p.despesas)
        if (d.codigo > 0) mantidos << QString::number(d.codigo);
    // Removes stored expenses that left the list: with "1,3" kept, 2 goes. The codes travel as one
    // text, which PostgreSQL splits into an int array.
    ExecutarComando(QStringLiteral("delete from piod where piodpicod = :0 and not (piodcod = any "
                                   "(string_to_array(:1::text, ',')::int[]))"),
                    {p.codigo, mantidos.join(QLatin1Char(','))});
    // New codes are written into the proposal itself, so the caller gets them and the next save
    // treats these expenses as stored.
    for (TDespesaPropostaImportacao &d : p.despesas) {
        if (d.codigo <= 0) d.codigo = ++ultimo;
        ExecutarComando(QStringLiteral("insert into piod (pioddlan, piodpicod, piodcod, piodpiempparcod, piodpiparcod, "
                                       "piodvc, piodtopcod, piodvldolar) values (localtimestamp, :0, :1, :2, :3, :4, :5, :6) "
                                       "on conflict (piodpicod, piodcod) do update set pioddlan = excluded.pioddlan, "
                                       "piodpiempparcod = excluded.piodpiempparcod, piodpiparcod = excluded.piodpiparcod, "
                                       "piodvc = excluded.piodvc, piodtopcod = excluded.piodtopcod, "
                                       "piodvldolar = excluded.piodvldolar"),
                        {p.codigo, d.codigo, p.empresa, p.fornecedor, comoParametro(d.valor), d.tipo, comoParametro(d.cambio)});
    }
}

} // namespace

// These item columns are read into valores and written back under the same name, untouched by
// ajustarItens. Adding a name makes it travel both ways, provided pii has the column.
const QStringList &ColunasValorItemProposta()
{
    static const QStringList c{
        QStringLiteral("piialiqfrete"), QStringLiteral("piivlmarinhamerc"), QStringLiteral("piitaxaforn"),
        QStringLiteral("piiimpaliqii"), QStringLiteral("piiimpbcii"), QStringLiteral("piiimpvlii"),
        QStringLiteral("piialiqipi"), QStringLiteral("piibcipi"), QStringLiteral("piivlipi"),
        QStringLiteral("piialiqpis"), QStringLiteral("piibcpis"), QStringLiteral("piivlpis"),
        QStringLiteral("piialiqcofins"), QStringLiteral("piibccofins"), QStringLiteral("piivlcofins"),
        QStringLiteral("piialiqicms"), QStringLiteral("piibcicms"), QStringLiteral("piivlicms"),
        QStringLiteral("piiimpvlsiscomex"), QStringLiteral("piivlisento"), QStringLiteral("piivloutros"),
        QStringLiteral("piivldespnrat"), QStringLiteral("piivldesc"), QStringLiteral("pii_periodo_armazenagem"),
        QStringLiteral("piivlarmazenagem"), QStringLiteral("piitaxadestbrl"), QStringLiteral("piiasstecnica"),
        QStringLiteral("piivlfreteporto"), QStringLiteral("piivlfretecliente"), QStringLiteral("piitaxabancaria"),
        QStringLiteral("piicstcod"), QStringLiteral("piicfopcod"), QStringLiteral("piicstipicod"),
        QStringLiteral("piicstpiscofinscod"), QStringLiteral("piiimpcodexportador"),
        QStringLiteral("piiimpufdesembaraco"), QStringLiteral("piiimplocaldesembaraco"),
        QStringLiteral("piiimpdtdesembaraco")};
    return c;
}

// Read with the item, but saved among the fixed columns of gravarItens, so a name added here alone
// is not written. piivltabunit is saved from piivlunit, whatever valores holds for it.
const QStringList &ColunasCalculadasItemProposta()
{
    static const QStringList c{QStringLiteral("piivloutrasdesp"), QStringLiteral("piitaxaorigem"), QStringLiteral("piivlunit"),
                               QStringLiteral("piivltabunit"), QStringLiteral("piivlseguro"),
                               QStringLiteral("piivloutrasdespforn")};
    return c;
}

// Columns that are not calculated here. gravarItens deletes and inserts the rows, so these would
// lose their values if they were not read and passed on.
const QStringList &ColunasLevadasItemProposta()
{
    static const QStringList c{
        QStringLiteral("piivlfreteconhecfrete"), QStringLiteral("piivlicmsst"), QStringLiteral("piiimpvliof"),
        QStringLiteral("piivldespaduaneira"), QStringLiteral("piiimpnumadicao"), QStringLiteral("piialiqiva"),
        QStringLiteral("piivldesprat"), QStringLiteral("piibcqtpis"), QStringLiteral("piibcqtcofins"),
        QStringLiteral("piivlpautaicms"), QStringLiteral("piivlpautaicmsst"), QStringLiteral("piivlpautaipi"),
        QStringLiteral("piivlpautapis"), QStringLiteral("piivlpautacofins"), QStringLiteral("piipercredbcicms"),
        QStringLiteral("piipercredbcicmsst"), QStringLiteral("piialiqicmsst"), QStringLiteral("piibcicmsst")};
    return c;
}

bool FornecedorEstrangeiroProposta(int fornecedor)
{
    if (fornecedor <= 0) return false;
    const QVariant pais = SelecionarValor(QStringLiteral("select parpaiscod from par where parcod = :0"), fornecedor);
    return ValorInteiro(pais) != 1058;
}

QString GravarPropostaImportacao(TPropostaImportacao &proposta, const void *dono)
{
    // Work goes on in a copy: if a check or the transaction throws, the caller's proposal still
    // has its old code and version.
    TPropostaImportacao p = proposta;
    if (p.empresa == 0) p.empresa = EmpresaAtual;
    conferir(p);
    ajustarItens(p);
    // The lock comes first, so nothing is written before the version is accepted; a new proposal
    // has no row to lock. The header follows, as it supplies the code for items and expenses.
    TControleTransacao::Executar(dono, [&] {
        if (p.codigo != 0) travar(p);
        gravarCabecalho(p);
        gravarItens(p);
        gravarDespesas(p);
    });
    p.situacao = QStringLiteral("AA");
    proposta = p;
    // The costs are calculated after the save, with the caller's proposal already updated. A
    // failure here comes back as text, an empty text means success, and a refused save throws
    // instead.
    try {
        ExecutarComando(QStringLiteral("select f_calcular_custo_pii(:0)"), p.codigo);
    } catch (const Excecao &e) {
        return e.mensagem();
    }
    return {};
}

void ExcluirPropostaImportacao(int codigo, int empresa, const void *dono)
{
    TControleTransacao::Executar(dono, [&] {
        // the company's lock of the blocked stock first, before the proposal's row
        ExecutarComando(QStringLiteral("select pg_advisory_xact_lock(17104, :0)"), empresa);
        // Check and change are one statement, so of two deletions at once the later finds no 'AA'
        // row and is refused. The row is marked rather than removed, and the raised version makes
        // a save from an open screen fail in travar.
        const int n = ExecutarComando(QStringLiteral("update pi set pista = 'EX', piversao = piversao + 1 "
                                                     "where picod = :0 and piempparcod = :1 and pista = 'AA'"),
                                      {codigo, empresa});
        if (n == 0) throw Excecao(QStringLiteral("Exclusão Cancelada! Esta proposta não está mais disponível para exclusão."));
        // Runs after the status change in the same transaction, so it meets the proposal already
        // marked 'EX'.
        ExecutarComando(QStringLiteral("select f_tratar_bloqueada(:0)"), empresa);
    });
}

TPropostaImportacao LerPropostaImportacao(int codigo, int empresa)
{
    TPropostaImportacao p;
    auto c = AbrirConsulta(QStringLiteral("select * from pi where picod = :0 and piempparcod = :1"), {codigo, empresa});
    if (c->vazia()) recusarProposta(QStringLiteral("A proposta %1 não existe nesta empresa.").arg(codigo));
    p.codigo = codigo;
    p.empresa = empresa;
    p.fornecedor = c->inteiro(QStringLiteral("piparcod"));
    p.cliente = c->inteiro(QStringLiteral("picliparcod"));
    p.versao = c->inteiro(QStringLiteral("piversao"));
    p.numero = c->texto(QStringLiteral("pinum"));
    p.numeroProcesso = c->texto(QStringLiteral("pinumproc"));
    p.observacao = c->texto(QStringLiteral("piobs"));
    p.situacao = c->texto(QStringLiteral("pista"));
    p.cambioFOB = c->decimal(QStringLiteral("pivldolar"));
    p.cambioFrete = c->decimal(QStringLiteral("pivldolarfrete"));
    p.ptax = c->decimal(QStringLiteral("piptax"));
    p.dolarPtax = c->decimal(QStringLiteral("pidolarptax"));
    p.taxaFuel = c->decimal(QStringLiteral("pitaxafuel"));
    p.taxaOrigem = c->decimal(QStringLiteral("pitaxaorigem"));
    p.valorProdutos = c->decimal(QStringLiteral("pivlpro"));
    p.frete = c->decimal(QStringLiteral("pivlfrete"));
    p.outrasDespesas = c->decimal(QStringLiteral("pivloutrasdesp"));
    p.pesoBruto = c->decimal(QStringLiteral("pipesobruto"));
    p.pesoLiquido = c->decimal(QStringLiteral("pipesoliq"));
    p.adicoes = c->inteiro(QStringLiteral("piadicao"));
    // Derived from the supplier's country at each reading; conferir and the insurance calculation
    // depend on it.
    p.fornecedorEstrangeiro = FornecedorEstrangeiroProposta(p.fornecedor);
    auto i = AbrirConsulta(QStringLiteral("select * from pii where piipicod = :0 order by piiseq"), codigo);
    for (i->primeiro(); !i->eof(); i->proximo()) {
        TItemPropostaImportacao item;
        item.produto = i->inteiro(QStringLiteral("piiprocod"));
        item.embalagem = i->inteiro(QStringLiteral("piiuvecod"));
        item.quantidade = i->decimal(QStringLiteral("piiqtde"));
        item.valor = i->decimal(QStringLiteral("piivl"));
        item.frete = i->decimal(QStringLiteral("piivlfrete"));
        // NULL columns stay out of valores, which lets gravarItens tell an absent value from a
        // stored one: an item read with a NULL piibcicms and not changed is saved with 0.
        for (const QStringList *colunas : {&ColunasValorItemProposta(), &ColunasCalculadasItemProposta(), &ColunasLevadasItemProposta()})
            for (const QString &col : *colunas)
                if (!i->nulo(col)) item.valores[col] = i->valor(col);
        // For use in memory: a save does not write this value but takes uvemult from uve again.
        if (!i->nulo(QStringLiteral("piiuvemult"))) item.valores[QStringLiteral("piiuvemult")] = i->valor(QStringLiteral("piiuvemult"));
        p.itens << item;
    }
    auto d = AbrirConsulta(QStringLiteral("select piodcod, piodtopcod, piodvldolar, piodvc from piod where piodpicod = :0 "
                                          "order by piodcod"),
                           codigo);
    for (d->primeiro(); !d->eof(); d->proximo())
        p.despesas << TDespesaPropostaImportacao{d->inteiro(QStringLiteral("piodcod")),
                                                 d->inteiro(QStringLiteral("piodtopcod")),
                                                 d->decimal(QStringLiteral("piodvldolar")),
                                                 d->decimal(QStringLiteral("piodvc"))};
    return p;
}
