// Fleet services: a new service's defaults, one open service of a type per company (checked
// before the save and by the database when another station saved one meanwhile), and the
// service types a service uses.
#include "registers/parties/CadastroSimplesTeste.h"

#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/Consulta.h"
#include "logistics/fleet/FormServico.h"
#include "logistics/fleet/FormTipoServico.h"

#include <QLineEdit>
#include <QThread>
#include <atomic>
#include <thread>

namespace {

constexpr int kEmpresaServico1 = 35001;
constexpr int kEmpresaServico2 = 35002;
constexpr int kTipoOleo = 35703;
constexpr int kTipoPneu = 35704;

class ServicosFrotaTest : public CadastroTeste {
protected:
    void SetUp() override
    {
        CadastroTeste::SetUp();
        ExecutarComando(QStringLiteral("insert into tipo_servico (tservcod, tservdes) values (35703, 'TROCA DE OLEO'), (35704, 'PNEUS') "
                                       "on conflict do nothing"));
        EmpresaAtual = kEmpresaServico1;
        ParceiroUsuarioLogado = 35010;
    }
    void TearDown() override
    {
        CadastroTeste::TearDown();
        EmpresaAtual = 0;
        ParceiroUsuarioLogado = 0;
    }
    void DigitarEm(TFormCadastroSimples *j, const char *controle, const QString &texto)
    {
        QWidget *c = j->controle(QString::fromLatin1(controle));
        ASSERT_TRUE(c);
        c->setFocus();
        // what is typed replaces the value shown
        if (auto *e = qobject_cast<QLineEdit *>(c)) e->selectAll();
        Digitar(c, texto);
    }
    // A new service of the type with the km; true when saved.
    bool Lancar(TFormServico *j, int tipo, const QString &km, bool recusado = false)
    {
        Clicar(j, "tbNovo");
        DigitarEm(j, "DBEditTServCod", QString::number(tipo));
        DigitarEm(j, "DBEditKmLanc", km);
        if (recusado) resp.responder(QStringLiteral("OK"));
        Clicar(j, "tbGravar");
        return j->QueryCadastro.estado() == EstadoDataSet::Consulta;
    }
    static int Abertos(int empresa, int tipo)
    {
        return Contar(QStringLiteral("select count(*) from servico where servempparcod = :0 and servtservcod = :1 and servsta = 'LA'"),
                      QVariantList{empresa, tipo});
    }
};

TEST_F(ServicosFrotaTest, NovoServicoLancadoComADataDoServidor)
{
    QPointer<TFormServico> j = abrir<TFormServico>();
    Clicar(j, "tbNovo");
    EXPECT_EQ(j->QueryCadastro.campo(QStringLiteral("servsta")).texto(), QStringLiteral("LA"));
    EXPECT_EQ(j->QueryCadastro.campo(QStringLiteral("servdtlanc")).dataHora().date(), DataHoraServidor().date());
    EXPECT_EQ(j->QueryCadastro.campo(QStringLiteral("servempparcod")).inteiro(), kEmpresaServico1);
    j->QueryCadastro.cancelar();
    ASSERT_TRUE(Lancar(j, kTipoOleo, QStringLiteral("1500,5"))) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from servico where servempparcod = 35001 and servtservcod = 35703 and servkmlanc = 1500.5 "
                                    "and servsta = 'LA' and servfunparcod = 35010 "
                                    "and serv_sta_obs = 'Serviço lancado na tela de lancamento de servico.' and servcod > 0")),
              1);
    delete j;
}

TEST_F(ServicosFrotaTest, UmServicoEmAbertoPorTipoEEmpresa)
{
    QPointer<TFormServico> j = abrir<TFormServico>();
    ASSERT_TRUE(Lancar(j, kTipoOleo, QStringLiteral("1000"))) << resp.ultimoTexto().toStdString();
    const int aberto = j->QueryCadastro.campo(QStringLiteral("servcod")).inteiro();
    // a second open service of the type in the company
    EXPECT_FALSE(Lancar(j, kTipoOleo, QStringLiteral("2000"), true));
    EXPECT_TRUE(resp.ultimoTexto().endsWith(kMensagemServicoEmAberto)) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(j->QueryCadastro.estado(), EstadoDataSet::Insercao) << "the record stays as typed";
    EXPECT_EQ(Abertos(kEmpresaServico1, kTipoOleo), 1);
    j->QueryCadastro.cancelar();
    // another type is free
    ASSERT_TRUE(Lancar(j, kTipoPneu, QStringLiteral("10")));

    // the open service itself does not count: its km changes; its type may not take one in use
    MostrarCadastro(j, QVariantList{kEmpresaServico1, aberto});
    Clicar(j, "tbAlterar");
    DigitarEm(j, "DBEditKmLanc", QStringLiteral("1100"));
    Clicar(j, "tbGravar");
    EXPECT_EQ(j->QueryCadastro.estado(), EstadoDataSet::Consulta) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from servico where servcod = :0 and servkmlanc = 1100"), aberto), 1);
    Clicar(j, "tbAlterar");
    DigitarEm(j, "DBEditTServCod", QString::number(kTipoPneu));
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbGravar");
    EXPECT_TRUE(resp.ultimoTexto().endsWith(kMensagemServicoEmAberto)) << resp.ultimoTexto().toStdString();
    j->QueryCadastro.cancelar();
    delete j;

    // in the other company the type is free
    EmpresaAtual = kEmpresaServico2;
    QPointer<TFormServico> outra = abrir<TFormServico>();
    EXPECT_TRUE(Lancar(outra, kTipoOleo, QStringLiteral("300"))) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(Abertos(kEmpresaServico2, kTipoOleo), 1);
    delete outra;

    // once the open service is deleted, the type takes a new one; a type in use stays
    ExecutarComando(QStringLiteral("delete from servico where servcod = :0"), aberto);
    EmpresaAtual = kEmpresaServico1;
    QPointer<TFormServico> nova = abrir<TFormServico>();
    EXPECT_TRUE(Lancar(nova, kTipoOleo, QStringLiteral("5000"))) << resp.ultimoTexto().toStdString();
    delete nova;
    EXPECT_THROW(ExecutarComando(QStringLiteral("delete from tipo_servico where tservcod = :0"), kTipoOleo), ErroBanco);
}

TEST_F(ServicosFrotaTest, DuasEstacoesLancamUmServico)
{
    // another station saved an open service of the type but has not committed: this window's
    // check does not see it, its insert waits on the index and, once the other commits, is
    // refused with the rule's message
    TConsulta pid(QStringLiteral("select pg_backend_pid()"));
    pid.abrir();
    std::atomic<int> principal{pid.valor(0).toInt()};
    std::atomic<bool> pronto{false}, esperou{false};
    std::thread confirma([&] {
        auto outra = BancoTeste::novaConexao(QStringLiteral("servico2"));
        outra->iniciarTransacao();
        TConsulta insere(QStringLiteral("insert into servico (servempparcod, servcod, servtservcod, servdtlanc, servkmlanc) "
                                        "values (:0, nextval('seq_servico'), :1, localtimestamp, 1)"),
                         outra.get());
        insere.definirParametros(QVariantList{kEmpresaServico1, kTipoOleo});
        insere.executar();
        pronto = true;
        esperou = BancoTeste::aguardarBloqueio(principal);
        outra->confirmarTransacao();
    });
    while (!pronto) QThread::msleep(5);
    QPointer<TFormServico> j = abrir<TFormServico>();
    const bool salvo = Lancar(j, kTipoOleo, QStringLiteral("77"), true);
    confirma.join();
    EXPECT_TRUE(esperou.load());
    EXPECT_FALSE(salvo);
    EXPECT_TRUE(resp.ultimoTexto().endsWith(kMensagemServicoEmAberto)) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(Abertos(kEmpresaServico1, kTipoOleo), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from servico where servkmlanc = 77")), 0);
    j->QueryCadastro.cancelar();
    delete j;
}

TEST_F(ServicosFrotaTest, TipoDeServicoNovo)
{
    QPointer<TFormTipoServico> j = abrir<TFormTipoServico>();
    Clicar(j, "tbNovo");
    DigitarEm(j, "DBEditDes", QStringLiteral("alinhamento"));
    Clicar(j, "tbGravar");
    EXPECT_EQ(j->QueryCadastro.estado(), EstadoDataSet::Consulta) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tipo_servico where tservdes = 'ALINHAMENTO' and tservcod > 0")), 1);
    delete j;
}

} // namespace
