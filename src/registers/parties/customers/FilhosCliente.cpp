/*
 * Holds the child rows of one customer in nine cached datasets and writes them back when the
 * customer is saved. The constructor binds queries and handlers, Abrir reloads every dataset for a
 * customer code, and Gravar stores them table by table inside the caller's transaction. Some
 * tables send only their pending row changes, through update statements built in Abrir; others are
 * deleted and inserted again from the cache. New rows take their customer from m_cliente, so Abrir
 * has to run before rows are edited or saved.
 */
#include "registers/parties/customers/FilhosCliente.h"

#include "framework/db/AcessoServidor.h"
#include "framework/data/AtualizacaoSQL.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/data/ErroDataSet.h"
#include "framework/data/GravacaoRegistro.h"
#include "framework/data/RenumerarSequencia.h"
#include "framework/session/Sessao.h"

#include <QStandardItemModel>
#include <algorithm>
#include <functional>

namespace {

// The columns of the table a dataset reads (its data fields but the joined ones).
QStringList colunasTabela(const TDataSet &ds, const QStringList &fora = {})
{
    QStringList r;
    for (const TCampo *c : ds.campos())
        if (!c->calculado() && !fora.contains(c->nome())) r << c->nome();
    return r;
}

// Rows whose key column is still 0 or empty take the next number.
void numerarSemCodigo(TDataSet &ds, const QString &coluna, const std::function<int()> &proximo)
{
    // Null, zero and negative keys all count as missing. proximo is called once per such row, so
    // rows that already have a number consume nothing from a sequence.
    for (int i = 0; i < ds.quantidadeRegistros(); ++i) {
        ds.irParaPosicao(i);
        TCampo &c = ds.campo(coluna);
        if (!c.nulo() && c.inteiro() > 0) continue;
        ds.editar();
        c.definirValor(proximo());
        ds.gravar();
    }
}

} // namespace

TFilhosCliente::TFilhosCliente(const TDataSet &par, const TDataSet &cli)
    : QueryCliR(QStringLiteral("select * from clir where clircliparcod = :0 order by clircod")),
      QueryCliBan(QStringLiteral("select * from cliban where clibancliparcod = :0 order by clibanid")),
      QueryCliPCred(QStringLiteral("select * from clipcred where clipcredcliparcod = :0 order by clipcredpcredcod")),
      QueryCliSoc(QStringLiteral("select * from clisoc where clisoccliparcod = :0 order by clisocdes")),
      QueryCliTC(QStringLiteral("select * from clitc where clitccliparcod = :0 order by clitcseq")),
      QueryCliRCA(QStringLiteral("select * from clirca where clircacliparcod = :0 order by clircarcaparcod")),
      QCliPlPg(QStringLiteral("select * from cliplpg where cliplpgcliparcod = :0 order by cliplpgplpgcod")),
      QCliLP(QStringLiteral("select empparcod, parfan, lpcod, lpdes, lpuf, case when lpcod is null then 'N' else 'S' end as presente "
                            "from emp join par on parcod = empparcod "
                            "left join clilp on clilpempparcod = empparcod and clilpcliparcod = :0 "
                            "left join lp on lpcod = clilplpcod order by empparcod")),
      QCliEnd(QStringLiteral("select cliend.*, mundes, munufsigla, locdes from cliend left join mun on cliendmuncod = muncod "
                             "left join loc on cliendloccod = loccod where cliendcliparcod = :0 order by cliendseq")),
      DsCliR(&QueryCliR), DsCliBan(&QueryCliBan), DsCliPCred(&QueryCliPCred), DsCliSoc(&QueryCliSoc), DsCliTC(&QueryCliTC),
      DsCliRCA(&QueryCliRCA), DsCliPlPg(&QCliPlPg), DsCliLP(&QCliLP), DsCliEnd(&QCliEnd), m_par(par), m_cli(cli)
{
    struct Nome {
        TDataSet *ds;
        const char *nome, *coluna;
    };
    // QCliLP is left out because its select brings no customer column: its rows come from the
    // companies, so there is nothing to fill in on a new row.
    const Nome nomes[] = {{&QueryCliR, "QueryCliR", "clircliparcod"},         {&QueryCliBan, "QueryCliBan", "clibancliparcod"},
                          {&QueryCliPCred, "QueryCliPCred", "clipcredcliparcod"}, {&QueryCliSoc, "QueryCliSoc", "clisoccliparcod"},
                          {&QueryCliTC, "QueryCliTC", "clitccliparcod"},       {&QueryCliRCA, "QueryCliRCA", "clircacliparcod"},
                          {&QCliPlPg, "QCliPlPg", "cliplpgcliparcod"},         {&QCliEnd, "QCliEnd", "cliendcliparcod"}};
    for (const Nome &n : nomes) {
        n.ds->nome = QString::fromLatin1(n.nome);
        const QString coluna = QString::fromLatin1(n.coluna);
        // The handler reads m_cliente when a row is created, so one handler serves every customer
        // Abrir loads. For a new customer it stamps 0, which atribuirCliente or reescrever
        // replaces at save time.
        n.ds->aoNovoRegistro = [this, coluna](TDataSet &ds) { ds.campo(coluna).definirValor(m_cliente); };
    }
    QCliLP.nome = QStringLiteral("QCliLP");
    for (TFonteDados *f : {&DsCliR, &DsCliBan, &DsCliPCred, &DsCliSoc, &DsCliTC, &DsCliRCA, &DsCliPlPg, &DsCliEnd}) f->definirAutoEdicao(false);

    definirReferencias();
    definirBancos();
    definirDemais();
    definirLivros();
    definirEnderecos();
}

TFilhosCliente::~TFilhosCliente()
{
    // The handlers hold this, and the datasets are destroyed only after this body ends, so they
    // are unhooked first and none can run on a half-destroyed object.
    for (TDataSet *ds : {&QueryCliR, &QueryCliBan, &QueryCliPCred, &QueryCliSoc, &QueryCliTC, &QueryCliRCA, &QCliPlPg, &QCliLP, &QCliEnd}) {
        ds->aoNovoRegistro = ds->aoCalcularCampos = ds->antesGravar = nullptr;
    }
    QCliLP.definirCampo(QStringLiteral("lpcod")).aoValidar = nullptr;
    QCliLP.definirCampo(QStringLiteral("lpcod")).aoMudar = nullptr;
}

void TFilhosCliente::Abrir(int cliente)
{
    m_cliente = cliente;
    for (TDataSet *ds : {&QueryCliR, &QueryCliBan, &QueryCliPCred, &QueryCliSoc, &QueryCliTC, &QueryCliRCA, &QCliPlPg, &QCliLP, &QCliEnd}) {
        ds->fechar();
        ds->definirParametro(0, cliente);
        ds->abrir();
    }
    // the update statements of the tables written from their caches (column names as read)
    struct Tabela {
        TDataSet *ds;
        const char *tabela;
        QStringList chaves;
    };
    // clir, clitc and clilp are absent because Gravar deletes and reinserts their rows instead of
    // applying single changes. The keys listed here locate the stored row.
    const Tabela tabelas[] = {
        {&QueryCliBan, "cliban", {QStringLiteral("clibanid")}},
        {&QueryCliPCred, "clipcred", {QStringLiteral("clipcredcliparcod"), QStringLiteral("clipcredpcredcod")}},
        {&QueryCliSoc, "clisoc", {QStringLiteral("clisoccliparcod"), QStringLiteral("clisoccpf")}},
        {&QueryCliRCA, "clirca", {QStringLiteral("clircacliparcod"), QStringLiteral("clircarcaparcod")}},
        {&QCliPlPg, "cliplpg", {QStringLiteral("cliplpgcliparcod"), QStringLiteral("cliplpgplpgcod")}},
    };
    // The column list comes from the fields of the open dataset, so this has to follow the loop
    // above. The statements do not depend on the customer and are built once.
    for (const Tabela &t : tabelas)
        if (t.ds->atualizacao().vazia()) t.ds->atualizacao() = AtualizacaoTabela(QString::fromLatin1(t.tabela), t.chaves, colunasTabela(*t.ds));
    if (QCliEnd.atualizacao().vazia()) {
        // the address code is the database's: the insert names every other column
        const QStringList colunas = colunasTabela(QCliEnd, {QStringLiteral("cliendcod"), QStringLiteral("mundes"), QStringLiteral("munufsigla"),
                                                            QStringLiteral("locdes")});
        TAtualizacaoSQL a = AtualizacaoTabela(QStringLiteral("cliend"), {QStringLiteral("cliendcod")}, colunas);
        QCliEnd.atualizacao() = a;
    }
}

// ---------------------------------------------------------------- shared steps

void TFilhosCliente::gravarLinha(TDataSet &ds, bool encontrado, const QVariantMap &valores)
{
    // An edit left open is discarded, not posted, so its half-typed values cannot mix with this
    // row. encontrado means the caller has already placed the cursor on the row to change.
    if (ds.editando()) ds.cancelar();
    if (encontrado) ds.editar();
    else ds.acrescentar();
    try {
        for (auto it = valores.cbegin(); it != valores.cend(); ++it) ds.campo(it.key()).definirValor(it.value());
        ds.gravar();
    } catch (...) {
        ds.cancelar();
        throw;
    }
}

void TFilhosCliente::atribuirCliente(TDataSet &ds, const QString &coluna, int cliente, bool inclusao)
{
    if (ds.editando()) ds.gravar();
    for (int i = 0; i < ds.quantidadeRegistros(); ++i) {
        ds.irParaPosicao(i);
        TCampo &c = ds.campo(coluna);
        // Rows that already hold the code are not edited, so they gain no pending change. For
        // customer 57, a row with 0 becomes 57 in any case, while a row with 12 becomes 57 only
        // when inclusao is true and keeps 12 otherwise.
        if ((inclusao || c.nulo() || c.inteiro() <= 0) && c.inteiro() != cliente) {
            ds.editar();
            c.definirValor(cliente);
            ds.gravar();
        }
    }
}

void TFilhosCliente::reescrever(TDataSet &ds, const QString &tabela, const QString &coluna, int cliente)
{
    // The stored rows are deleted and only the cached ones come back, so the cache must hold every
    // row to be kept, including one still being edited.
    if (ds.editando()) ds.gravar();
    // table and column names are the program's own
    ExecutarComando(QStringLiteral("delete from ") + tabela + QStringLiteral(" where ") + coluna + QStringLiteral(" = :0"), cliente);
    const QStringList colunas = colunasTabela(ds);
    QStringList marcas;
    for (int i = 0; i < colunas.size(); ++i) marcas << QStringLiteral(":%1").arg(i);
    const QString sql = QStringLiteral("insert into ") + tabela + QStringLiteral(" (") + colunas.join(QStringLiteral(", ")) +
                        QStringLiteral(") values (") + marcas.join(QStringLiteral(", ")) + QStringLiteral(")");
    for (int i = 0; i < ds.quantidadeRegistros(); ++i) {
        QVariantList valores;
        // The customer code is put in here and not in the cache, so the rows of a new customer are
        // stored under its code without a call to atribuirCliente.
        for (const QString &nome : colunas) valores << (nome == coluna ? QVariant(cliente) : ds.valorNaPosicao(i, ds.campo(nome)));
        ExecutarComando(sql, QVariant(valores));
    }
}

// Works on a copy: the rows are loaded into a temporary item model, RenumerarSequencia renumbers
// that, and the result goes back only if rows moved. An inactive dataset gives 0; an open edit is
// posted first so that it takes part.
int RenumerarSequenciaDataSet(TDataSet &ds, const QString &campoSequencia, const QString &campoOrdem)
{
    if (!ds.ativo()) return 0;
    if (ds.editando()) ds.gravar();
    QList<TCampo *> campos;
    QStringList titulos;
    for (TCampo *c : ds.campos())
        if (!c->calculado()) {
            campos << c;
            titulos << c->nome();
        }
    QStandardItemModel modelo(0, int(campos.size()));
    modelo.setHorizontalHeaderLabels(titulos);
    for (int i = 0; i < ds.quantidadeRegistros(); ++i) {
        QList<QStandardItem *> itens;
        for (const TCampo *c : campos) {
            auto *item = new QStandardItem;
            item->setData(ds.valorNaPosicao(i, *c), Qt::EditRole);
            itens << item;
        }
        modelo.appendRow(itens);
    }
    bool mudou = false;
    // A removed row is the sign that the model was rearranged. Without one the dataset is left
    // alone and gains no pending changes.
    QObject::connect(&modelo, &QAbstractItemModel::rowsRemoved, [&mudou] { mudou = true; });
    const int linhas = RenumerarSequencia(&modelo, campoSequencia, campoOrdem);
    if (!mudou) return linhas;

    // the dataset takes the renumbered rows: every row out, the copies appended in order
    RenumerandoSequencia = true;
    // RenumerandoSequencia outlives this call and is set back on both ways out; left true after an
    // error, it would make later edits look like part of a renumbering.
    try {
        TControlesDesabilitados desabilitados(ds);
        while (!ds.vazio()) {
            ds.primeiro();
            ds.excluir();
        }
        for (int i = 0; i < modelo.rowCount(); ++i) {
            ds.acrescentar();
            for (int c = 0; c < campos.size(); ++c) campos[c]->definirValor(modelo.data(modelo.index(i, c), Qt::EditRole));
            ds.gravar();
        }
    } catch (...) {
        RenumerandoSequencia = false;
        throw;
    }
    RenumerandoSequencia = false;
    return linhas;
}

// ---------------------------------------------------------------- the save

void TFilhosCliente::Gravar(int cliente, bool inclusao)
{
    // The first exception stops the remaining tables, so the surrounding transaction must undo
    // what was already sent. Customer codes and missing keys are settled before a dataset's
    // changes are applied.
    m_cliente = cliente;
    // partners
    atribuirCliente(QueryCliSoc, QStringLiteral("clisoccliparcod"), cliente, inclusao);
    AplicarAtualizacoesTransacao(&DsCliSoc);
    // references: the stored ones are replaced by the renumbered ones
    if (QueryCliR.atualizacoesPendentes()) {
        // Starts above the highest number in the cache: rows holding 1, 4 and 0 give 5, and the
        // row with 0 becomes 5.
        int proximo = 1;
        for (int i = 0; i < QueryCliR.quantidadeRegistros(); ++i)
            proximo = std::max(proximo, ValorInteiro(QueryCliR.valorNaPosicao(i, QueryCliR.campo(QStringLiteral("clircod")))) + 1);
        numerarSemCodigo(QueryCliR, QStringLiteral("clircod"), [&proximo] { return proximo++; });
        reescrever(QueryCliR, QStringLiteral("clir"), QStringLiteral("clircliparcod"), cliente);
    }
    // banks: a new reference takes its identifier from the sequence
    atribuirCliente(QueryCliBan, QStringLiteral("clibancliparcod"), cliente, inclusao);
    // clibanid is the key of the update statements, so it must be filled before the changes are
    // applied.
    numerarSemCodigo(QueryCliBan, QStringLiteral("clibanid"), [] { return ValorInteiro(SelecionarValor(QStringLiteral("select nextval('seq_cliban')"))); });
    AplicarAtualizacoesTransacao(&DsCliBan);
    // price books: rewritten only when touched
    if (QCliLP.editando()) QCliLP.gravar();
    if (QCliLP.atualizacoesPendentes()) {
        ExecutarComando(QStringLiteral("delete from clilp where clilpcliparcod =:0 "), cliente);
        const QDateTime agora = DataHoraServidor();
        for (int i = 0; i < QCliLP.quantidadeRegistros(); ++i) {
            const int livro = ValorInteiro(QCliLP.valorNaPosicao(i, QCliLP.campo(QStringLiteral("lpcod"))));
            // QCliLP lists companies with and without a book. One without a book is not inserted,
            // so clearing a company's book removes its stored row through the delete above.
            if (livro <= 0) continue;
            ExecutarComando(QStringLiteral("insert into clilp (clilpcadusuparcod,clilpcadhorario,clilpacao,clilpcliparcod,clilpempparcod,clilplpcod) "
                                           "values (:0,:1,:2,:3,:4,:5)"),
                            {ParceiroUsuarioLogado, agora, QStringLiteral("INSERÇÃO DE CLILP"), cliente,
                             QCliLP.valorNaPosicao(i, QCliLP.campo(QStringLiteral("empparcod"))), livro});
        }
    }
    // alternative representatives
    atribuirCliente(QueryCliRCA, QStringLiteral("clircacliparcod"), cliente, inclusao);
    AplicarAtualizacoesTransacao(&DsCliRCA);
    // charge types: stored in their renumbered order
    if (QueryCliTC.atualizacoesPendentes()) reescrever(QueryCliTC, QStringLiteral("clitc"), QStringLiteral("clitccliparcod"), cliente);
    // special payment plans
    atribuirCliente(QCliPlPg, QStringLiteral("cliplpgcliparcod"), cliente, inclusao);
    AplicarAtualizacoesTransacao(&DsCliPlPg);
    // credit protections: a row without a protection code takes the next number
    int proximo = ValorInteiro(SelecionarValor(QStringLiteral("select max(clipcredpcredcod) from clipcred where clipcredcliparcod=:0"), cliente)) + 1;
    // With 7 as the highest stored code, rows without one take 8, 9 and so on. This code and the
    // customer form the key, so both are set before the changes go out.
    numerarSemCodigo(QueryCliPCred, QStringLiteral("clipcredpcredcod"), [&proximo] { return proximo++; });
    atribuirCliente(QueryCliPCred, QStringLiteral("clipcredcliparcod"), cliente, inclusao);
    AplicarAtualizacoesTransacao(&DsCliPCred);
    // other addresses
    atribuirCliente(QCliEnd, QStringLiteral("cliendcliparcod"), cliente, inclusao);
    AplicarAtualizacoesTransacao(&DsCliEnd);
}
