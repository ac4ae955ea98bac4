// The fiscal operation window offscreen: its checks, the operation and its layout link saved
// together or not at all (also against another workstation), statuses of operations with
// invoices, and the delete that leaves other companies' links alone.
#include "registers/parties/CadastroTeste.h"
#include "registers/products/OutraEstacao.h"

#include "framework/data/DataSet.h"
#include "framework/session/Sessao.h"
#include "registers/products/fiscal/FormOpNF.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// Fills in a fiscal operation through the window and checks the opnf row together with its layout
// link in eol. novaOperacao leaves a complete but unsaved operation, which the tests then spoil,
// save, or save against a failing trigger or another station. After a refused or failed save they
// expect the datasets still in insertion, so the same record can be corrected and saved again. The
// last test uses stored operations to check how invoices limit a status change and a delete.
class OperacaoFiscalJanelaTest : public CadastroTeste {
protected:
    void SetUp() override
    {
        CadastroTeste::SetUp();
        // The layout is tied to company 1 in el below, and the saved link is expected under that
        // same company.
        EmpresaAtual = 1;
        for (const char *sql : {"insert into conta (conta_id, conta_descricao, conta_tipo) values (71, 'RECEITA DE VENDAS', 'R') on conflict do nothing",
                                "insert into lay (laycod, laydes) values (71, 'NOTA PADRAO') on conflict do nothing",
                                "insert into el (elempparcod, ellaycod) values (1, 71) on conflict do nothing",
                                "insert into cfop (cfopcod, cfopdes, cfopnat) values (5405, 'VENDA COM ST', 'S') on conflict do nothing"})
            ExecutarComando(QString::fromUtf8(sql));
    }
    void TearDown() override
    {
        CadastroTeste::TearDown();
        // Resets the global, so the company does not reach tests that run afterwards.
        EmpresaAtual = 0;
    }
    // A new sale operation typed in the window: code and description typed, the rest chosen.
    TFormOpNF *novaOperacao(const QString &codigo)
    {
        auto *j = abrir<TFormOpNF>();
        Clicar(j, "tbNovo");
        j->DBEditCod->setFocus();
        // Selecting everything makes the typed code replace whatever the field already shows
        // instead of being added to it.
        j->DBEditCod->selectAll();
        Digitar(j->DBEditCod, codigo);
        j->DBEditDes->setFocus();
        Digitar(j->DBEditDes, QStringLiteral("venda com st"));
        // The remaining values go directly into the fields. The layout belongs to a second
        // dataset, QEOL, which has to be saved along with the operation.
        TDataSet &q = j->DM->QOpnf;
        q.campo(QStringLiteral("opnfnat")).definirValor(QStringLiteral("S"));
        q.campo(QStringLiteral("opnftopnfcod")).definirValor(QStringLiteral("VE"));
        q.campo(QStringLiteral("opnf_conta_id")).definirValor(71);
        q.campo(QStringLiteral("opnfsta")).definirValor(QStringLiteral("GC"));
        j->DM->QEOL.campo(QStringLiteral("eollaycod")).definirValor(71);
        return j;
    }
};

TEST_F(OperacaoFiscalJanelaTest, VerificacoesAntesDeGravarEGravacaoDaOperacaoComALigacao)
{
    // Every case starts from a complete operation and ajustar spoils one thing, so the message can
    // only come from that. The zero code case needs no adjustment because the code itself is the
    // error.
    struct Caso {
        const char *nome;
        const char *codigo;
        std::function<void(TFormOpNF *)> ajustar;
        const char *mensagem;
    };
    const Caso casos[] = {
        {"código zero", "0", [](TFormOpNF *) {}, "É necessário preencher o Número da Operação com um valor maior que zero."},
        {"CFOPs sem nenhum", "5405",
         [](TFormOpNF *j) { j->DM->QOpnf.campo(QStringLiteral("opnfcfop")).definirValor(QStringLiteral("S")); },
         "A operaçao está marcada para utilizar CFOP's específicos, mas nenhum foi informado"},
        {"CFOP só de não contribuinte", "5405",
         [](TFormOpNF *j) {
             // With specific CFOPs switched on and only this one filled in, the operation is past
             // the "none given" message of the case above but still incomplete, hence the
             // different text.
             j->DM->QOpnf.campo(QStringLiteral("opnfcfop")).definirValor(QStringLiteral("S"));
             j->DM->QOpnf.campo(QStringLiteral("opnfcfopcodincontricms")).definirValor(5405);
         },
         "Informe os C.F.O.P.s da Operação da Nota Fiscal."},
        {"grupos sem nenhum", "5405", [](TFormOpNF *j) { j->DM->QOpnf.campo(QStringLiteral("opnfgt")).definirValor(QStringLiteral("S")); },
         "A operaçao está marcada para utilizar Grupos de tributaçao específicos, mas nenhum foi informado"},
        {"serviço sem rateio", "5405", [](TFormOpNF *j) { j->DM->QOpnf.campo(QStringLiteral("opnftopnfcod")).definirValor(QStringLiteral("SE")); },
         "Informe o tipo de rateio."},
        {"sem layout", "5405", [](TFormOpNF *j) { j->DM->QEOL.campo(QStringLiteral("eollaycod")).limpar(); },
         "É obrigatório o preenchimento do campo \"Layout\""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        resp.limpar();
        TFormOpNF *j = novaOperacao(QString::fromLatin1(c.codigo));
        c.ajustar(j);
        resp.responder(QStringLiteral("OK"));
        Clicar(j, "tbGravar");
        EXPECT_TRUE(resp.ultimoTexto().endsWith(QString::fromUtf8(c.mensagem))) << resp.ultimoTexto().toStdString();
        // Looks for both codes used by the cases, 0 and 5405, so a row written despite the message
        // is found in either one.
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from opnf where opnfcod in (0, 5405)")), 0);
        EXPECT_EQ(j->DM->QOpnf.estado(), EstadoDataSet::Insercao);
        // The record is still unsaved after the refusal, so closing needs its reply queued.
        resp.responder(QStringLiteral("Não"));
        j->close();
    }

    resp.limpar();
    // The same operation with nothing spoiled. No reply is queued, as the save should raise no
    // message.
    TFormOpNF *j = novaOperacao(QStringLiteral("5405"));
    Clicar(j, "tbGravar");
    // The emission type, the species, the treatment and opnfcpr were never entered by the test, so
    // this also checks the values a new operation gets without them.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from opnf where opnfcod = 5405 and opnfdes = 'VENDA COM ST' and opnfnat = 'S' "
                                    "and opnftipoemissaonf = 'T' and opnfesp = 'NF' and opnftrat = '' and opnfcpr = 'N'")),
              1)
        << resp.ultimoTexto().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from eol where eolopnfcod = 5405 and eolempparcod = 1 and eollaycod = 71")), 1);
    // Back in Consulta, the window has finished the insertion, and the layout's description must
    // be on display.
    EXPECT_EQ(j->DM->QOpnf.estado(), EstadoDataSet::Consulta);
    EXPECT_EQ(j->Layout.descricoes[0]->text(), QStringLiteral("NOTA PADRAO"));
    delete j;
}

TEST_F(OperacaoFiscalJanelaTest, FalhaNaLigacaoNaoGravaAOperacaoEMantemODigitado)
{
    // The trigger breaks only the insert into eol. The operation itself is valid, so if opnf were
    // committed separately its row would remain and the count below would be 1.
    ExecutarComando(QStringLiteral("create function f_teste_falha_eol() returns trigger language plpgsql as $$ begin raise exception "
                                   "'falha na ligacao'; end $$"));
    ExecutarComando(QStringLiteral("create trigger eol_falha before insert on eol for each row execute function f_teste_falha_eol()"));
    TFormOpNF *j = novaOperacao(QStringLiteral("5405"));
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbGravar");
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("falha na ligacao"))) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from opnf where opnfcod = 5405")), 0);
    EXPECT_EQ(j->DM->QOpnf.estado(), EstadoDataSet::Insercao);
    EXPECT_EQ(j->DBEditCod->text(), QStringLiteral("5405"));
    EXPECT_EQ(j->DBEditDes->text(), QStringLiteral("VENDA COM ST"));
    // The link must also stay in insertion with layout 71; if only the operation were kept, the
    // next save would have no link to write.
    EXPECT_EQ(j->DM->QEOL.estado(), EstadoDataSet::Insercao);
    EXPECT_EQ(j->DM->QEOL.campo(QStringLiteral("eollaycod")).inteiro(), 71);

    // once the cause is gone the same record saves
    ExecutarComando(QStringLiteral("drop trigger eol_falha on eol"));
    // Nothing is typed again: this save works only if both datasets kept their values after the
    // failure.
    Clicar(j, "tbGravar");
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from opnf where opnfcod = 5405")), 1) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from eol where eolopnfcod = 5405 and eollaycod = 71")), 1);
    delete j;
}

TEST_F(OperacaoFiscalJanelaTest, OperacaoGravadaAoMesmoTempoPorOutraEstacao)
{
    TFormOpNF *j = novaOperacao(QStringLiteral("5405"));
    // The other station inserts the same code after this window was filled in and before it saves,
    // so the clash can only show up during the save.
    OutraEstacao outra({QStringLiteral("insert into opnf (opnfcod, opnfdes) values (5405, 'OUTRA ESTACAO')"),
                        QStringLiteral("insert into eol (eolempparcod, eolopnfcod, eollaycod) values (1, 5405, 71)")});
    ASSERT_TRUE(outra.pronta());
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbGravar");
    // Called after the click, so the other station's work is not finished until this window has
    // tried to save.
    EXPECT_TRUE(outra.terminar());
    // The duplicate must be reported in the program's own words and not as the database's error
    // text.
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Código de Operação da Nota Fiscal já cadastrado."))) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from opnf where opnfcod = 5405 and opnfdes = 'OUTRA ESTACAO'")), 1);
    // Compares all operations with those not described as 'VENDA COM ST', the description typed
    // here. With only the other station's row it is 1 against 1; a row saved from this window
    // would make it 2 against 1.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from opnf")), Contar(QStringLiteral("select count(*) from opnf where opnfdes <> 'VENDA COM ST'")));
    // One link for the code: the other station's stays and none is added to it.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from eol where eolopnfcod = 5405")), 1);
    EXPECT_EQ(j->DM->QOpnf.estado(), EstadoDataSet::Insercao);
    resp.responder(QStringLiteral("Não"));
    j->close();
}

TEST_F(OperacaoFiscalJanelaTest, StatusDeOperacaoComNotasEExclusaoDaLigacaoDaEmpresa)
{
    // 7001 has an invoice with status 'NA' and 7002 only one with 'EX', which is what separates
    // the two status checks. 7002 is also linked to company 2, for the check after the delete.
    for (const char *sql : {"insert into opnf (opnfcod, opnfdes, opnfsta, opnfnat, opnftopnfcod, opnf_conta_id) values "
                            "(7001, 'COM NOTAS', 'GC', 'S', 'VE', 71), (7002, 'SO EXCLUIDAS', 'GC', 'S', 'VE', 71)",
                            "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (1, 7001, 71), (1, 7002, 71), (2, 7002, 71)",
                            "insert into nf (nfempparcod, nfnum, nfopnfcod, nfsta) values (1, 10, 7001, 'NA'), (1, 11, 7002, 'EX')"})
        ExecutarComando(QString::fromUtf8(sql));
    auto *j = abrir<TFormOpNF>();
    MostrarRegistro(j, 7001);
    Clicar(j, "tbAlterar");
    // The item is found by its stored code, so the test does not depend on the order of the list.
    // activated is emitted by hand because selecting from code does not raise it.
    j->DBRadioGroupStatus->setCurrentIndex(j->DBRadioGroupStatus->findData(QStringLiteral("G")));
    emit j->DBRadioGroupStatus->activated(j->DBRadioGroupStatus->currentIndex());
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbGravar");
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Essa operação já possui notas faturadas. O Status não pode ser alterado.")));
    EXPECT_EQ(j->DBRadioGroupStatus->currentData().toString(), QStringLiteral("GC")) << "the stored status is shown";
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from opnf where opnfcod = 7001 and opnfsta = 'GC'")), 1);
    // The alteration is still open after the refusal, so the reply for closing is queued.
    resp.responder(QStringLiteral("Não"));
    j->close();

    // with only excluded invoices the status changes; the delete is refused while invoices name it
    resp.limpar();
    j = abrir<TFormOpNF>();
    MostrarRegistro(j, 7002);
    Clicar(j, "tbAlterar");
    j->DM->QOpnf.campo(QStringLiteral("opnfsta")).definirValor(QStringLiteral("C"));
    Clicar(j, "tbGravar");
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from opnf where opnfcod = 7002 and opnfsta = 'C'")), 1) << resp.ultimoTexto().toStdString();
    // The two rules count differently: the 'EX' invoice did not stop the status change above, yet
    // it is enough to refuse the delete.
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbExcluir");
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Exclusão Rejeitada. Operação da Nota está sendo utilizada em Notas Fiscais!")));
    // With its only invoice gone, nothing uses 7002 any more, so the same click now leads to the
    // question answered with "Sim".
    ExecutarComando(QStringLiteral("delete from nf where nfopnfcod = 7002"));
    resp.responder(QStringLiteral("Sim"));
    Clicar(j, "tbExcluir");
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from opnf where opnfcod = 7002")), 0) << resp.ultimoTexto().toStdString();
    // The current company's link must go together with the operation, or it would point to a code
    // that no longer exists.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from eol where eolopnfcod = 7002 and eolempparcod = 1")), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from eol where eolopnfcod = 7002 and eolempparcod = 2")), 1) << "other companies' links stay";
    delete j;
}

} // namespace
