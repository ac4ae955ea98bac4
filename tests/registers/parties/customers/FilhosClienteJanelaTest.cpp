// The child-register panels of the customer window, driven offscreen: typing rows, the
// existing-row question, the enable rules, and the save of the customer with its children
// in one transaction (a refused child leaves nothing written and everything typed).
#include "framework/forms/PaginaRolavel.h"
#include "registers/parties/FilhosClienteTeste.h"

#include "registers/parties/customers/FormCli.h"
#include "registers/parties/customers/PainelLivrosEmpresaCli.h"
#include "registers/parties/customers/PainelOutrosEnderecosCli.h"
#include "registers/parties/customers/PainelReferenciasCli.h"
#include "registers/parties/customers/PainelTiposCobrancaCli.h"
#include "registers/parties/customers/PainelVendedoresAltCli.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>

namespace {

class FilhosClienteJanelaTest : public FilhosClienteTeste {
protected:
    TFormCli *abrirCliente(int codigo, bool gerencial)
    {
        TFormCli *j = abrir<TFormCli>();
        j->DM->UsuarioEdicao = kUsuario;
        j->DM->PodeAlterarDadosGerenciais = gerencial;
        j->DM->Abrir(codigo);
        return j;
    }
    // The page of the panel in front, the window active, the edit focused and typed into.
    static void digitar(QLineEdit *e, const QString &texto)
    {
        auto *j = static_cast<TFormCli *>(e->window());
        for (int i = 0; i < j->PageControl->count(); ++i)
            if (j->PageControl->widget(i)->isAncestorOf(e)) j->PageControl->setCurrentIndex(i);
        if (!j->isActiveWindow()) Reativar(j);
        e->setFocus();
        e->clear();
        Digitar(e, texto);
    }
    static void enter(QLineEdit *e)
    {
        e->setFocus();
        QTest::keyClick(e, Qt::Key_Return);
    }
};

TEST_F(FilhosClienteJanelaTest, PaineisSoComOClienteEmEdicao)
{
    const int codigo = clienteGravado(QStringLiteral("*"));
    for (const bool gerencial : {false, true}) {
        SCOPED_TRACE(gerencial ? "with the managerial privilege" : "without it");
        QPointer<TFormCli> j = abrirCliente(codigo, gerencial);
        auto *ref = j->findChild<TPainelReferenciasCli *>();
        auto *tc = j->findChild<TPainelTiposCobrancaCli *>();
        auto *livros = j->findChild<TPainelLivrosEmpresaCli *>();
        auto *enderecos = j->findChild<TPainelOutrosEnderecosCli *>();
        ASSERT_TRUE(ref && tc && livros && enderecos);
        EXPECT_EQ(IndicePagina(j->PageControl, enderecos->parentWidget()), 2);
        EXPECT_EQ(j->PageControl->tabText(6), QStringLiteral("Referências"));
        EXPECT_FALSE(ref->EditCliRCod->isEnabled());
        EXPECT_FALSE(enderecos->EditCliEndSeq->isEnabled());
        Clicar(j, "tbAlterar");
        ASSERT_EQ(j->estadoAtual, tetAlteracao);
        EXPECT_TRUE(ref->EditCliRCod->isEnabled());
        EXPECT_TRUE(enderecos->EditCliEndSeq->isEnabled());
        EXPECT_EQ(tc->EditCliTCCod->isEnabled(), gerencial);
        EXPECT_EQ(livros->GridLivros->editTriggers() != QAbstractItemView::NoEditTriggers, gerencial);
        resp.responder(QStringLiteral("Sim"));
        QTest::keyClick(j, Qt::Key_Escape);
        EXPECT_FALSE(ref->EditCliRCod->isEnabled());
        delete j;
        FormCli = nullptr;
    }
}

TEST_F(FilhosClienteJanelaTest, DigitadosGravamComOClienteOuNada)
{
    const int codigo = clienteGravado(QStringLiteral("*"));
    ExecutarComando(QStringLiteral("insert into clir (clircliparcod, clircod, clirtipo, clircontato) values (:0, 1, 'C', 'LOJA A')"), codigo);
    QPointer<TFormCli> j = abrirCliente(codigo, true);
    auto *ref = j->findChild<TPainelReferenciasCli *>();
    auto *tc = j->findChild<TPainelTiposCobrancaCli *>();
    auto *rca = j->findChild<TPainelVendedoresAltCli *>();
    auto *end = j->findChild<TPainelOutrosEnderecosCli *>();
    Clicar(j, "tbAlterar");

    // a personal reference: the typed number is not kept, the row takes its position
    digitar(ref->EditCliRCod, QStringLiteral("7"));
    ref->RadioPessoal->setChecked(true);
    digitar(ref->EditCliRContato, QStringLiteral("JOAO"));
    digitar(ref->EditCliRDesde, QStringLiteral("1/2/2020"));
    digitar(ref->EditCliRObs, QStringLiteral("VIZINHO"));
    enter(ref->EditCliRObs);
    EXPECT_EQ(referencias(j->DM->Filhos.QueryCliR), (QStringList{"1C LOJA A", "2P JOAO"}));
    EXPECT_TRUE(ref->EditCliRContato->text().isEmpty()) << "the panel is emptied";
    EXPECT_EQ(QApplication::focusWidget(), ref->EditCliRCod);
    // a bad date is refused on its edit
    digitar(ref->EditCliRCod, QStringLiteral("0"));
    digitar(ref->EditCliRUltCompra, QStringLiteral("31/02/2020"));
    resp.responder(QStringLiteral("OK"));
    enter(ref->EditCliRObs);
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("A data está incorreta."))) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(j->DM->Filhos.QueryCliR.quantidadeRegistros(), 2);
    // typing an existing number asks; "Alterar" loads it
    digitar(ref->EditCliRCod, QStringLiteral("2"));
    resp.responder(QStringLiteral("Alterar"));
    ref->EditCliRContato->setFocus();
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Registro já existente. O que deseja fazer?")));
    EXPECT_EQ(ref->EditCliRContato->text(), QStringLiteral("JOAO"));
    EXPECT_TRUE(ref->RadioPessoal->isChecked());
    EXPECT_EQ(ref->EditCliRDesde->text(), QStringLiteral("01/02/2020"));

    // charge types typed in the panel
    digitar(tc->EditCliTCCod, QStringLiteral("11"));
    digitar(tc->EditCliTCSeq, QStringLiteral("1"));
    enter(tc->EditCliTCSeq);
    digitar(tc->EditCliTCCod, QStringLiteral("12"));
    digitar(tc->EditCliTCSeq, QStringLiteral("1"));
    enter(tc->EditCliTCSeq);
    EXPECT_EQ(tipos(j->DM->Filhos.QueryCliTC), (QStringList{"11:1", "12:2"}));

    // the alternative representative: Enter adds it, Enter again offers its removal
    digitar(rca->EditCliRCACod, QStringLiteral("781"));
    enter(rca->EditCliRCACod);
    EXPECT_EQ(j->DM->Filhos.QueryCliRCA.quantidadeRegistros(), 1);
    digitar(rca->EditCliRCACod, QStringLiteral("781"));
    resp.responder(QStringLiteral("Sim"));
    enter(rca->EditCliRCACod);
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("R.C.A. alternativo já cadastrado. Deseja excluí-lo?")));
    EXPECT_TRUE(j->DM->Filhos.QueryCliRCA.vazio());
    digitar(rca->EditCliRCACod, QStringLiteral("780"));
    enter(rca->EditCliRCACod);

    // another address through the grid panel; the database will refuse this street
    ExecutarComando(QStringLiteral("alter table cliend add constraint teste_rua check (cliendrua <> 'RUA RECUSADA')"));
    digitar(end->EditCliEndSeq, QStringLiteral("1"));
    end->ComboCliEndTipo->setCurrentIndex(1);
    digitar(end->EditCliEndRua, QStringLiteral("rua recusada"));
    digitar(end->EditCliEndBai, QStringLiteral("centro"));
    digitar(end->EditCliEndLocCod, QStringLiteral("1"));
    digitar(end->EditCliEndMunCod, QStringLiteral("3550308"));
    digitar(end->EditCliEndInvestidor, QStringLiteral("FUNDO"));
    enter(end->EditCliEndInvestidor);
    ASSERT_EQ(j->DM->Filhos.QCliEnd.quantidadeRegistros(), 1);
    EXPECT_EQ(j->DM->Filhos.QCliEnd.campo(QStringLiteral("cliendtipo")).texto(), QStringLiteral("C"));

    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbGravar");
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("teste_rua"))) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(j->estadoAtual, tetAlteracao);
    EXPECT_EQ(linhas(QStringLiteral("select clircod, clircontato from clir where clircliparcod = :0"), codigo), (QStringList{"1 LOJA A"}));
    for (const char *tabela : {"clitc", "clirca", "cliend", "clidglog"})
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from ") + QString::fromLatin1(tabela)), 0) << tabela;
    EXPECT_EQ(referencias(j->DM->Filhos.QueryCliR), (QStringList{"1C LOJA A", "2P JOAO"})) << "what was typed stays";
    EXPECT_EQ(end->GridCliEnd->model()->rowCount(), 1);

    // the street corrected through the panel ("Alterar"), the save writes all of it
    Reativar(j);
    digitar(end->EditCliEndSeq, QStringLiteral("1"));
    resp.responder(QStringLiteral("Alterar"));
    end->EditCliEndRua->setFocus();
    EXPECT_EQ(end->EditCliEndRua->text(), QStringLiteral("RUA RECUSADA"));
    digitar(end->EditCliEndRua, QStringLiteral("rua boa"));
    enter(end->EditCliEndInvestidor);
    Clicar(j, "tbGravar");
    EXPECT_EQ(j->estadoAtual, tetConsulta);
    EXPECT_EQ(linhas(QStringLiteral("select clircod, clirtipo, clircontato, clir_cli_desde from clir where clircliparcod = :0 order by 1"), codigo),
              (QStringList{"1 C LOJA A", "2 P JOAO 2020-02-01"}));
    EXPECT_EQ(linhas(QStringLiteral("select clitctccod, clitcseq from clitc where clitccliparcod = :0 order by 2"), codigo), (QStringList{"11 1", "12 2"}));
    EXPECT_EQ(linhas(QStringLiteral("select clircarcaparcod from clirca where clircacliparcod = :0"), codigo), (QStringList{"780"}));
    EXPECT_EQ(linhas(QStringLiteral("select cliendseq, cliendtipo, cliendrua, cliendinvestidor from cliend where cliendcliparcod = :0"), codigo),
              (QStringList{"1 C RUA BOA FUNDO"}));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from clidglog where clidglogcliparcod = :0 and clidglogtc = 'S'"), codigo), 1);
    EXPECT_FALSE(ref->EditCliRCod->isEnabled());
    delete j;
}

} // namespace
