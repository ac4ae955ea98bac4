// The entry tax group window: a group needs its CST, takes its code from seq_gtentr, keeps its
// modalities as NF-e codes and its message; only entry CFOPs are accepted.
#include "registers/parties/CadastroSimplesTeste.h"

#include "framework/data/DataSet.h"
#include "registers/products/fiscal/FormGtEntr.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// Drives the entry tax group window through clicks, typed text and field values, then checks
// gtentr by SQL. The first test keeps working on one new record: two saves are refused, for the
// missing CST and for the exit CFOP, and the third stores it once both are put right. Replies are
// queued in resp before the click that raises the message. The second test checks the heading, the
// listing and the help message.
class GrupoTributacaoEntradaTest : public CadastroTeste {};

TEST_F(GrupoTributacaoEntradaTest, NovoGrupoComCSTMensagemECFOPDeEntrada)
{
    // Both codes exist, so the later refusal of 5102 comes from its nature 'S' and not from a
    // missing row.
    ExecutarComando(QStringLiteral("insert into cfop (cfopcod, cfopdes, cfopnat) values (5102, 'VENDA', 'S'), (1102, 'COMPRA PARA REVENDA', 'E') "
                                   "on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into cst (cstcod, csttributacao) values ('000', 'TRIBUTADA INTEGRALMENTE') on conflict do nothing"));
    auto *j = abrir<TFormGtEntr>();
    Clicar(j, "tbNovo");
    j->DBEditDes->setFocus();
    Digitar(j->DBEditDes, QStringLiteral("compra sp"));
    j->ComboModBCST->setCurrentIndex(4);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the test
    // emits it to run whatever the window does on a choice.
    emit j->ComboModBCST->activated(4);
    j->DBMemoMensagem->setPlainText(QStringLiteral("ICMS RECOLHIDO POR ST"));
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbGravar");
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("É obrigatório o preenchimento do campo \"Sit.Tributária(CST)\"")))
        << resp.ultimoTexto().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from gtentr")), 0);

    j->CST.codigo->setFocus();
    Digitar(j->CST.codigo, QStringLiteral("000"));
    // The value goes straight into the dataset field, past the entry line, so the check made while
    // saving is the one that has to catch it.
    j->DM->QueryGT.campo(QStringLiteral("gtentr_cfopcod")).definirValor(5102);   // an exit CFOP
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbGravar");
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Código \"C.F.O.P.\" inexistente!"))) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from gtentr")), 0);

    j->DM->QueryGT.campo(QStringLiteral("gtentr_cfopcod")).definirValor(1102);
    // No reply is queued, because this save is expected to go through without a message.
    Clicar(j, "tbGravar");
    // The typed "compra sp" is stored in capitals and index 4 as modality 4. The other modality
    // and the exempt flag were never touched and must hold 0 and 'N'.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from gtentr where gtentr_des = 'COMPRA SP' and gtentr_cst = '000' and gtentr_cfopcod = 1102 "
                                    "and gtentr_modbcicmsret = 4 and gtentr_modbcicms = 0 and gtentr_isento = 'N' "
                                    "and gtentr_mens = 'ICMS RECOLHIDO POR ST' and gtentrcod > 0")),
              1)
        << resp.ultimoTexto().toStdString();
    j->close();
}

// The heading, the listing and the help topic of the window.
TEST_F(GrupoTributacaoEntradaTest, TituloListagemEAjuda)
{
    ExecutarComando(QStringLiteral("insert into gtentr (gtentrcod, gtentr_des, gtentr_cst) values (901, 'ENTRADA SP', '000'), "
                                   "(902, 'ENTRADA MG', '000') on conflict do nothing"));
    auto *j = abrir<TFormGtEntr>();
    EXPECT_EQ(j->titulo(), QStringLiteral("Grupo de Tributação de Entrada"));
    // Installed before the click, since the title and the line count checked below are filled by
    // the listing that the click starts.
    FormImprRegistro::Instalar();
    Clicar(j, "tbListagem");
    EXPECT_EQ(FormImprRegistro::Titulo, QStringLiteral("Listagem de Grupos de Tributações"));
    // Compared with the whole table instead of 2, so that groups already present do not break the
    // check.
    EXPECT_EQ(FormImprRegistro::Linhas, Contar(QStringLiteral("select count(*) from gtentr")));
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbAjuda");
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Ajuda não disponível para o tópico 49."))) << resp.ultimoTexto().toStdString();
    j->close();
}

} // namespace
