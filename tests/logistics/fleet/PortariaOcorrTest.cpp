// Gatehouse occurrences and services: the action word and observation of each save, the value
// a chosen service gives, the alterations and deletes an event at the gate forbids until it is
// undone, and the occurrence's report.
#include "registers/parties/CadastroSimplesTeste.h"

#include "framework/output/RelatorioJasper.h"
#include "logistics/fleet/FormPortariaOcorr.h"
#include "logistics/fleet/FormServicoDePortaria.h"
#include "logistics/fleet/ServicoPortaria.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// Follows a gatehouse occurrence from its creation through alteration, an exit at the gate, the
// undoing of that exit and its deletion, then checks its report and the register of services. The
// windows write portariaocorr and servicoportaria, while gate events are made directly with
// TServicoPortaria, since it is the event that locks the occurrence. The company and the user come
// from the globals EmpresaAtual and ParceiroUsuarioLogado, which the saves copy into the row. This
// constant is the service worth 150 that the first test chooses.
constexpr int kServico150 = 35801;

// Supplies the company, driver, vehicle, gatekeeper and services that an occurrence refers to, and
// sets the two globals for the time of each test.
class PortariaOcorrTest : public CadastroTeste {
protected:
    void SetUp() override
    {
        CadastroTeste::SetUp();
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (35001, 'EMPRESA UM'), (35840, 'MOTORISTA DA VAN'), "
                                       "(35010, 'PORTEIRO') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into emp (empparcod) values (35001) on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into mot (motparcod) values (35840) on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into vei (veicod, veides, veiplaca, veiufplaca) values (35830, 'VAN', 'VAN0001', 'SP') "
                                       "on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into servicoportaria (servportcod, servportdes, servportvl) values (35801, 'BUSCA DE MATERIAL', 150), "
                                       "(35802, 'ENTREGA EXPRESSA', 80) on conflict do nothing"));
        // The new occurrence takes its company from here, and its portocorrcadusuparcod and
        // portocorraltusuparcod from the user below. Both are set back to 0 in TearDown so that
        // they do not carry over into other tests.
        EmpresaAtual = 35001;
        ParceiroUsuarioLogado = 35010;
    }
    void TearDown() override
    {
        CadastroTeste::TearDown();
        EmpresaAtual = 0;
        ParceiroUsuarioLogado = 0;
    }
    static void DigitarNo(QLineEdit *e, const QString &texto)
    {
        e->setFocus();
        // Selects what the field already holds, so the typed text replaces it instead of being
        // added to it.
        e->selectAll();
        Digitar(e, texto);
    }
    static void Portaria(int ocorrencia, TOperacaoPortaria operacao, int codigo)
    {
        // The meaning of codigo depends on the operation: an exit takes the occurrence's code, an
        // undo takes the code of the gate event.
        TServicoPortaria s(TTipoViagem::Servico, codigo, operacao);
        s.Km = 10;
        // A fixed moment, so the event does not depend on the clock of the machine.
        s.DataHoraEvento = QDateTime(QDate(2026, 12, 11), QTime(9, 0));
        s.Executar();
        (void)ocorrencia;
    }
};

TEST_F(PortariaOcorrTest, GravaAcaoEObservacaoERecusaEmUsoNaPortaria)
{
    QPointer<TFormPortariaOcorr> j = abrir<TFormPortariaOcorr>();
    Clicar(j, "tbNovo");
    // A new record already has its status and company before anything is typed.
    EXPECT_EQ(j->DM->Q.campo(QStringLiteral("portocorrsta")).texto(), QStringLiteral("A"));
    EXPECT_EQ(j->DM->Q.campo(QStringLiteral("portocorrempparcod")).inteiro(), 35001);
    DigitarNo(j->DBEditDes, QStringLiteral("busca no fornecedor"));
    DigitarNo(j->DBEditVeiCod, QStringLiteral("35830"));
    DigitarNo(j->DBEditMotCod, QStringLiteral("35840"));
    // Choosing the service copies its standard value into the occurrence. From then on the
    // occurrence has a value of its own.
    j->SelecionarServico(kServico150);
    EXPECT_EQ(j->DM->Q.campo(QStringLiteral("portocorrservportvl")).decimal(), Decimal(150));
    j->MemoObs->setPlainText(QStringLiteral("levar nota"));
    Clicar(j, "tbGravar");
    // The rest of the test works on this record and its code, so it stops here if the save failed.
    ASSERT_EQ(j->DM->Q.estado(), EstadoDataSet::Consulta) << resp.ultimoTexto().toStdString();
    const int codigo = j->DM->Q.campo(QStringLiteral("portocorrcod")).inteiro();
    ASSERT_GT(codigo, 0);
    // The description is stored in capitals, while the observation keeps the letters as typed. The
    // action word for a first save is 'INSERCAO'.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from portariaocorr where portocorrcod = :0 and portocorracao = 'INSERCAO' "
                                    "and portocorrobs = 'levar nota' and portocorrdes = 'BUSCA NO FORNECEDOR' and portocorrservportvl = 150 "
                                    "and portocorrcadusuparcod = 35010 and portocorrcadhorario is not null"),
                     codigo),
              1);
    // a later change of the service's standard value leaves the occurrence's own
    ExecutarComando(QStringLiteral("update servicoportaria set servportvl = 175 where servportcod = 35801"));
    Clicar(j, "tbAlterar");
    j->MemoObs->setPlainText(QStringLiteral("levar nota e canhoto"));
    Clicar(j, "tbGravar");
    ASSERT_EQ(j->DM->Q.estado(), EstadoDataSet::Consulta) << resp.ultimoTexto().toStdString();
    // The action word is now 'ALTERACAO' and the altering user is recorded. The value is still 150
    // although the service went to 175, so altering a record does not fetch the value again.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from portariaocorr where portocorrcod = :0 and portocorracao = 'ALTERACAO' "
                                    "and portocorrobs = 'levar nota e canhoto' and portocorrservportvl = 150 and portocorraltusuparcod = 35010"),
                     codigo),
              1);
    // The window must show the saved observation again after the save, not just store it.
    EXPECT_EQ(j->MemoObs->toPlainText(), QStringLiteral("levar nota e canhoto"));

    // out at the gate: neither altered nor deleted
    Portaria(codigo, TOperacaoPortaria::Saida, codigo);
    // Contar reads a single number, and here it fetches the event's code instead of a count. The
    // undo further down needs that code.
    const int evento = Contar(QStringLiteral("select portcod from portaria where portportocorrcod = :0 and porttipooper = 'S'"), codigo);
    ASSERT_GT(evento, 0);
    struct Caso {
        const char *botao;
        QString recusa;
    };
    // Both buttons are tried on the same occurrence, each with its own refusal text. The record
    // has to stay in consultation, so "tbAlterar" must not open it for editing even briefly enough
    // to remain there.
    for (const Caso &c : {Caso{"tbAlterar", kMensagemOcorrenciaAlteracaoRejeitada}, Caso{"tbExcluir", kMensagemOcorrenciaExclusaoRejeitada}}) {
        SCOPED_TRACE(c.botao);
        resp.limpar();
        resp.responder(QStringLiteral("OK"));
        Clicar(j, c.botao);
        EXPECT_TRUE(resp.ultimoTexto().endsWith(c.recusa)) << resp.ultimoTexto().toStdString();
        EXPECT_EQ(j->DM->Q.estado(), EstadoDataSet::Consulta);
    }
    // The occurrence is still there after the refused delete.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from portariaocorr where portocorrcod = :0"), codigo), 1);

    // the event undone: both work again
    Portaria(codigo, TOperacaoPortaria::Desfazer, evento);
    Clicar(j, "tbAlterar");
    EXPECT_EQ(j->DM->Q.estado(), EstadoDataSet::Edicao);
    // Leaves the edit without saving, so that the delete starts from a record in consultation.
    j->DM->Q.cancelar();
    resp.limpar();
    resp.responder(QStringLiteral("Sim"));
    Clicar(j, "tbExcluir");
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from portariaocorr where portocorrcod = :0"), codigo), 0) << resp.ultimoTexto().toStdString();
    delete j;
}

TEST_F(PortariaOcorrTest, ImpressaoDaOcorrencia)
{
    QString relatorio;
    QList<QPair<QString, QString>> parametros;
    // Puts a function in place of the report display that keeps the report's name and parameters
    // instead of showing it. It holds references to the two local variables, so it must be removed
    // before the test ends.
    DefinirExibidorRelatorio([&](const TRelatorioJasper &r, int) {
        relatorio = r.Relatorio();
        parametros = r.Parametros();
    });
    ExecutarComando(QStringLiteral("insert into portariaocorr (portocorrcod, portocorrempparcod, portocorrdes, portocorrveicod, portocorrmotparcod) "
                                   "values (35850, 35001, 'COLETA', 35830, 35840)"));
    QPointer<TFormPortariaOcorr> j = abrir<TFormPortariaOcorr>();
    // With no occurrence loaded, the button answers with a message and no report reaches the
    // function above.
    resp.responder(QStringLiteral("OK"));
    j->tbImprimirOcorrClick();
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Busque uma ocorrência!")));
    EXPECT_TRUE(relatorio.isEmpty());
    MostrarRegistro(j, 35850);
    j->tbImprimirOcorrClick();
    EXPECT_EQ(relatorio, QStringLiteral("zb_ocorrencia_portaria_duplo"));
    // The occurrence's code goes to the report as text.
    EXPECT_TRUE(parametros.contains(qMakePair(QStringLiteral("P_OCORRCOD"), QStringLiteral("35850"))));
    // Takes out the function that refers to this test's local variables.
    DefinirExibidorRelatorio({});
    delete j;
}

TEST_F(PortariaOcorrTest, ServicoDePortariaEmUsoNaoSaiDoBanco)
{
    // An occurrence that uses service 35802, which is what keeps that service from being deleted.
    ExecutarComando(QStringLiteral("insert into portariaocorr (portocorrcod, portocorrempparcod, portocorrdes, portocorrveicod, portocorrmotparcod, "
                                   "portocorrservportcod) values (35851, 35001, 'COLETA', 35830, 35840, 35802)"));
    QPointer<TFormServicoDePortaria> j = abrir<TFormServicoDePortaria>();
    Clicar(j, "tbNovo");
    QLineEdit *des = qobject_cast<QLineEdit *>(j->controle(QStringLiteral("DBEditDes")));
    QLineEdit *vl = qobject_cast<QLineEdit *>(j->controle(QStringLiteral("DBEditVl")));
    // Covers two failures at once: a control that was not found and one that is not a QLineEdit,
    // since qobject_cast gives null for both.
    ASSERT_TRUE(des && vl);
    DigitarNo(des, QStringLiteral("lavagem"));
    DigitarNo(vl, QStringLiteral("45,50"));
    Clicar(j, "tbGravar");
    EXPECT_EQ(j->QueryCadastro.estado(), EstadoDataSet::Consulta) << resp.ultimoTexto().toStdString();
    // The name is stored in capitals and 45,50 as 45.5. The code was not typed, so the save
    // supplied it.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from servicoportaria where servportdes = 'LAVAGEM' and servportvl = 45.5 and servportcod > 0")), 1);
    // the one an occurrence uses: the database refuses, the user is told
    MostrarCadastro(j, 35802);
    // Two replies are needed: "Sim" confirms the delete, and "OK" closes the notice that follows
    // when the database refuses it. In-use fleet categories differ, as they are refused before any
    // question.
    resp.responder(QStringLiteral("Sim"));
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbExcluir");
    // The service is still in the table, although the user confirmed the delete.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from servicoportaria where servportcod = 35802")), 1);
    delete j;
}

} // namespace
