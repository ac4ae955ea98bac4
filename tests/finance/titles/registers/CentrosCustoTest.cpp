// Cost centres with a maximum level of 2: superiors only below it, the level computed on save,
// a code unique among all centres (typed quotes are plain text), and the deletes a use or a
// child forbids (the message names the child; the database checks again).
#include "finance/titles/registers/RegistroFinanceiroTeste.h"

#include "finance/titles/registers/FrmCentroCusto.h"
#include "finance/titles/registers/LookupsFinanceiros.h"
#include "framework/db/Consulta.h"
#include "framework/session/ParametrosSessao.h"

#include <QDialog>
#include <QLineEdit>

namespace {

class CentrosCustoTest : public CadastroTeste {
protected:
    void SetUp() override
    {
        CadastroTeste::SetUp();
        NivelMaximoCentroCusto = 2;
        ExecutarComando(QStringLiteral("insert into centro_custo (cc_id, cc_descricao, cc_codigo, cc_nivel, cc_pai_id) values "
                                       "(45701, 'RAIZ TESTE', 'T1', 0, null), (45702, 'FILHO TESTE', 'T1.1', 1, 45701), "
                                       "(45703, 'NETO TESTE', 'T1.1.1', 2, 45702), (45704, 'EM MOVIMENTO', 'T2', 0, null) on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into cxmv (cxmvempparcod, cxmvcod, cxmv_cc_id) values (1, 45704, 45704) on conflict do nothing"));
    }
    void TearDown() override
    {
        NivelMaximoCentroCusto = 0;
        CadastroTeste::TearDown();
    }
};

TEST_F(CentrosCustoTest, SuperiorNivelECodigo)
{
    struct Caso {
        const char *nome, *codigo, *superior;
        const char *recusa;   // "" = saved
        int nivel;
    };
    const Caso casos[] = {
        {"SOB O NETO", "T9", "45703", "Código \"Centro Superior\" inexistente!", 0},
        {"SOB O FILHO", "T1.1.2", "45702", "", 2},
        {"RAIZ NOVA", "T3", "", "", 0},
        {"CODIGO REPETIDO", "T1", "", "Esse código de Centro de Custo já está sendo utilizado", 0},
        {"CODIGO COM ASPA", "T'4", "45701", "", 1},
        {"ASPA REPETIDA", "T'4", "", "Esse código de Centro de Custo já está sendo utilizado", 0},
    };
    QPointer<TFrmCentro_Custo> j = abrir<TFrmCentro_Custo>();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        Clicar(j, "tbNovo");
        DigitarNoCadastro(j, "DBEditDescricao", QString::fromLatin1(c.nome));
        DigitarNoCadastro(j, "DBEditCodigo", QString::fromLatin1(c.codigo));
        if (*c.superior) DigitarNoCadastro(j, "DBeditCCPaiCod", QString::fromLatin1(c.superior));
        const bool recusa = *c.recusa != 0;
        if (recusa) resp.responder(QStringLiteral("OK"));
        Clicar(j, "tbGravar");
        if (recusa) {
            EXPECT_TRUE(resp.ultimoTexto().endsWith(QString::fromUtf8(c.recusa))) << resp.ultimoTexto().toStdString();
            EXPECT_EQ(j->QueryCadastro.estado(), EstadoDataSet::Insercao);
            j->QueryCadastro.cancelar();
            EXPECT_EQ(Contar(QStringLiteral("select count(*) from centro_custo where cc_descricao = :0"), QString::fromLatin1(c.nome)), 0);
            continue;
        }
        EXPECT_EQ(j->QueryCadastro.estado(), EstadoDataSet::Consulta) << resp.ultimoTexto().toStdString();
        // the code as the edit took it (capitals, no accents)
        const QString codigo = qobject_cast<QLineEdit *>(j->controle(QStringLiteral("DBEditCodigo")))->text();
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from centro_custo where cc_descricao = :0 and cc_codigo = :1 and cc_nivel = :2"),
                         QVariantList{QString::fromLatin1(c.nome), codigo, c.nivel}),
                  1)
            << codigo.toStdString();
    }
    // saved again with its own code
    MostrarCadastro(j, 45702);
    Clicar(j, "tbAlterar");
    DigitarNoCadastro(j, "DBEditDescricao", QStringLiteral("FILHO RENOMEADO"));
    Clicar(j, "tbGravar");
    EXPECT_EQ(j->QueryCadastro.estado(), EstadoDataSet::Consulta) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from centro_custo where cc_id = 45702 and cc_descricao = 'FILHO RENOMEADO' and cc_nivel = 1")), 1);
    delete j;
    // the database keeps a code once, whoever writes it
    EXPECT_ANY_THROW(ExecutarComando(QStringLiteral("insert into centro_custo (cc_id, cc_descricao, cc_codigo) values (45799, 'X', 'T1')")));
}

// The superior lookup of a centre leaves out the centre itself and every centre of the maximum
// level: its list shows neither, and its own code typed in its record describes nothing.
TEST_F(CentrosCustoTest, SuperiorNaoOfereceOProprioCentro)
{
    QPointer<TFrmCentro_Custo> j = abrir<TFrmCentro_Custo>();
    struct Caso {
        const char *nome;
        int centro;               // shown and edited (0: a new centre)
        QStringList listados;     // the TESTE centres of the list
    } casos[] = {
        {"filho", 45702, {QStringLiteral("45701")}},
        {"raiz", 45701, {QStringLiteral("45702")}},
        {"novo", 0, {QStringLiteral("45701"), QStringLiteral("45702")}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        resp.limpar();
        if (c.centro > 0) {
            MostrarCadastro(j, c.centro);
            Clicar(j, "tbAlterar");
        } else {
            Clicar(j, "tbNovo");
        }
        QStringList listados;
        resp.responderCom([&listados](QWidget *d) {
            auto *f = qobject_cast<TFormPesquisa *>(d);
            ASSERT_TRUE(f);
            for (f->QueryLoc->primeiro(); !f->QueryLoc->eof(); f->QueryLoc->proximo())
                if (f->QueryLoc->campo(QStringLiteral("cc_descricao")).texto().endsWith(QLatin1String(" TESTE")))
                    listados << f->QueryLoc->campo(QStringLiteral("codigo")).texto();
            f->reject();
        });
        Clicar(j, "bbCCPai");
        listados.sort();
        EXPECT_EQ(listados, c.listados);
        if (c.centro > 0) {
            // its own code: nothing to describe (the list it opens is given up)
            resp.responderCom([](QWidget *d) { qobject_cast<QDialog *>(d)->reject(); });
            DigitarNoCadastro(j, "DBeditCCPaiCod", QString::number(c.centro));
            j->controle(QStringLiteral("DBEditDescricao"))->setFocus();
            EXPECT_EQ(qobject_cast<QLineEdit *>(j->controle(QStringLiteral("Edit_cc_pai_Des")))->text(), QString());
        }
        j->QueryCadastro.cancelar();
    }
    delete j;
}

TEST_F(CentrosCustoTest, ExclusaoRecusada)
{
    struct Caso {
        int centro;
        const char *recusa;
    };
    const Caso casos[] = {{45701, "Exclusão Rejeitada. Centro de Custo já é SUPERIOR do Centro de Custo FILHO TESTE!"},
                          {45704, "Exclusão Rejeitada. Centro de Custo está sendo utilizado em Movimentação de caixa!"},
                          {45703, ""}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.centro);
        resp.limpar();
        QPointer<TFrmCentro_Custo> j = abrir<TFrmCentro_Custo>();
        MostrarCadastro(j, c.centro);
        const bool recusada = *c.recusa != 0;
        resp.responder(recusada ? QStringLiteral("OK") : QStringLiteral("Sim"));
        Clicar(j, "tbExcluir");
        if (recusada) {
            EXPECT_TRUE(resp.ultimoTexto().endsWith(QString::fromUtf8(c.recusa))) << resp.ultimoTexto().toStdString();
        }
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from centro_custo where cc_id = :0"), c.centro), recusada ? 1 : 0)
            << resp.textos().join(u'|').toStdString();
        delete j;
    }
    EXPECT_ANY_THROW(ExecutarComando(QStringLiteral("delete from centro_custo where cc_id = 45701")));
}

} // namespace

namespace {

// Titles are offered only centres of exactly the maximum level; every catalogue SELECT runs.
TEST_F(CentrosCustoTest, LookupsDosTitulos)
{
    const TLookupFinanceiro cc = LookupFinanCentroCustoTitulos(2);
    EXPECT_FALSE(ExisteRegistro(cc.sqlDescricao, 45702));
    EXPECT_TRUE(ExisteRegistro(cc.sqlDescricao, 45703));
    auto q = AbrirConsulta(cc.sqlLista, QStringLiteral("%TESTE%"));
    EXPECT_EQ(q->quantidadeLinhas(), 1);
    for (const TLookupFinanceiro &l : {LookupFinanTipoCobranca(), LookupFinanConta(), LookupFinanGrupoConta(), LookupFinanCarteira(), LookupFinanContaBalancoGerencial()}) {
        SCOPED_TRACE(l.sqlLista.toStdString());
        EXPECT_NO_THROW(AbrirConsulta(l.sqlLista, QStringLiteral("%")));
        EXPECT_NO_THROW(SelecionarValor(l.sqlDescricao, 1));
    }
    EXPECT_NO_THROW(AbrirConsulta(LookupFinanCaixa().sqlLista, QVariantList{QStringLiteral("%"), 1}));
}

} // namespace

#include "framework/db/Consulta.h"

#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <thread>

namespace {

// Two workstations save the same new code at once: the one that comes second waits for the
// first and is told the code is taken; only one centre has it.
TEST_F(CentrosCustoTest, MesmoCodigoEmDuasEstacoes)
{
    TConsulta pid(QStringLiteral("select pg_backend_pid()"));
    pid.abrir();
    const int pidJanela = pid.valor(0).toInt();

    // station B (its own thread and connection) saves the code and has not committed yet; it
    // commits once the window waits on it
    std::atomic<bool> pronta{false}, bloqueada{false};
    std::thread estacaoB([&] {
        auto b = BancoTeste::novaConexao(QStringLiteral("estacao_b"));
        auto observador = BancoTeste::novaConexao(QStringLiteral("observador"));
        b->iniciarTransacao();
        for (const char *sql : {"select pg_advisory_xact_lock(hashtext('centro_custo.cc_codigo'), hashtext('T50'))",
                                "insert into centro_custo (cc_id, cc_descricao, cc_codigo, cc_nivel) values (45750, 'DA ESTACAO B', 'T50', 0)"}) {
            TConsulta q(QString::fromLatin1(sql), b.get());
            q.executar();
        }
        pronta = true;
        QElapsedTimer t;
        t.start();
        while (!bloqueada && t.elapsed() < 20000) {
            TConsulta q(QStringLiteral("select count(*) from pg_stat_activity where pid = :0 and wait_event_type = 'Lock'"), observador.get());
            q.definirParametros(pidJanela);
            q.abrir();
            bloqueada = q.valor(0).toLongLong() > 0;
            if (!bloqueada) QThread::msleep(5);
        }
        b->confirmarTransacao();
    });
    while (!pronta) QThread::msleep(5);

    QPointer<TFrmCentro_Custo> j = abrir<TFrmCentro_Custo>();
    Clicar(j, "tbNovo");
    DigitarNoCadastro(j, "DBEditDescricao", QStringLiteral("DA JANELA"));
    DigitarNoCadastro(j, "DBEditCodigo", QStringLiteral("T50"));
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbGravar");
    estacaoB.join();
    EXPECT_TRUE(bloqueada.load()) << "the window never waited for the other station";
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Esse código de Centro de Custo já está sendo utilizado"))) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(j->QueryCadastro.estado(), EstadoDataSet::Insercao);
    j->QueryCadastro.cancelar();
    delete j;
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from centro_custo where cc_codigo = 'T50'")), 1);
}

} // namespace
