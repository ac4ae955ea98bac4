// The simple role registers (drivers, promoters, supervisors, suppliers' representatives) on
// their one declared window: inserts, a failed save, the reuse of an existing party, delete
// refusals, the driver list and the automatic-block right.
#include "registers/parties/PapeisTeste.h"

#include "framework/crud/BarraStatus.h"
#include "framework/crud/PainelCadastro.h"
#include "framework/input/TextoControle.h"
#include "registers/parties/people/FormMot.h"
#include "registers/parties/people/FormProm.h"
#include "registers/parties/people/FormRep.h"
#include "registers/parties/people/FormSup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTextDocument>

namespace {

class FormPapelTest : public PapeisTeste {
protected:
    // name, document and municipality of a new record
    void preencherBasico(TFormPapel *j, const QString &documento, const QString &nome)
    {
        if (!documento.isEmpty()) Preencher(j->DBEditParCNPJCPF, documento, j->DBEditParDes);
        Preencher(j->DBEditParDes, nome, j->DBEditParRua);
        Preencher(j->DBEditParMunCod, QStringLiteral("3550308"), j->DBEditParCEP);
    }
};

TEST_F(FormPapelTest, InclusaoNosQuatroCadastros)
{
    struct Caso {
        const char *nome;
        std::function<TFormPapel *()> abrir;
        const char *tabela;
        const char *chave;
        const char *documento;   // "" = none
        bool categoria;
    };
    const Caso casos[] = {
        {"motorista", [&] { return abrir<TFormMot>(); }, "mot", "motparcod", "27010000174", true},
        {"promotor", [&] { return abrir<TFormProm>(); }, "prom", "promparcod", "27010000255", true},
        {"supervisor", [&] { return abrir<TFormSup>(); }, "supervisor", "supparcod", "27010000336", true},
        {"representante sem documento", [&] { return abrir<TFormRep>(); }, "rep", "repparcod", "", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        resp.limpar();
        QPointer<TFormPapel> j = c.abrir();
        EXPECT_EQ(BotoesHabilitados(j), QStringLiteral("Novo Buscar Sair"));
        EXPECT_FALSE(j->bbCidade->isEnabled());
        Clicar(j, "tbNovo");
        EXPECT_EQ(j->estadoAtual, tetInsercao);
        EXPECT_TRUE(j->bbCidade->isEnabled());
        const QString nome = QStringLiteral("PAPEL ") + QString::fromLatin1(c.nome).toUpper();
        preencherBasico(j, QString::fromLatin1(c.documento), nome);
        EXPECT_EQ(j->EditCidade->text(), QStringLiteral("SAO PAULO"));
        if (c.categoria) {
            Preencher(j->DBEditCategoria, QStringLiteral("8701"), j->DBEditParDes);
            EXPECT_EQ(j->EditCR->text(), QStringLiteral("CATEGORIA TESTE"));
        }
        Preencher(j->DBEditParRG, QStringLiteral("1234567"), j->DBEditParDes);
        Preencher(j->DBEditParDDDFone, QStringLiteral("11"), j->DBEditParDes);
        Preencher(j->DBEditParFone, QStringLiteral("33334444"), j->DBEditParDes);
        Clicar(j, "tbGravar");
        ASSERT_EQ(j->estadoAtual, tetConsulta) << resp.ultimoTexto().toStdString();
        const int codigo = j->DM->Codigo();
        EXPECT_GT(codigo, 0);
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from par where parcod = :0 and pardes = :1 and parfan = :1 and parsit = 'A'"),
                         QVariantList{codigo, nome}),
                  1)
            << "the trade name follows the name";
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from %1 where %2 = :0").arg(QString::fromLatin1(c.tabela), QString::fromLatin1(c.chave)),
                         codigo),
                  1);
        EXPECT_EQ(BotoesHabilitados(j), QStringLiteral("Novo Alterar Excluir Buscar Imprimir Sair"));
        delete j;
    }
    // the supervisor's two party-code columns agree
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from supervisor where sup_parcod is distinct from supparcod")), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from supervisor join par on parcod = supparcod where pardes = 'PAPEL SUPERVISOR' "
                                    "and supcrcod = 8701")),
              1);
}

TEST_F(FormPapelTest, ObrigatoriosDoMotoristaEDoSupervisor)
{
    QPointer<TFormMot> m = abrir<TFormMot>();
    Clicar(m, "tbNovo");
    preencherBasico(m, QString(), QStringLiteral("MOTORISTA SEM CPF"));
    resp.responder(QStringLiteral("OK"));
    Clicar(m, "tbGravar");
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("É obrigatório o preenchimento do campo \"C.P.F.\"")))
        << resp.ultimoTexto().toStdString();
    EXPECT_EQ(m->estadoAtual, tetInsercao);
    EXPECT_EQ(m->focusWidget(), m->DBEditParCNPJCPF);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from par where pardes = 'MOTORISTA SEM CPF'")), 0);
    delete m;

    resp.limpar();
    QPointer<TFormSup> s = abrir<TFormSup>();
    Clicar(s, "tbNovo");
    preencherBasico(s, QStringLiteral("27010000417"), QStringLiteral("SUPERVISOR SEM RG"));
    resp.responder(QStringLiteral("OK"));
    Clicar(s, "tbGravar");
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("É obrigatório o preenchimento do campo \"R.G.\""))) << resp.ultimoTexto().toStdString();
    // an unknown category is refused by name
    Preencher(s->DBEditParRG, QStringLiteral("99887766"), s->DBEditParDes);
    s->DM->QPapel.campo(QStringLiteral("supcrcod")).definirValor(987654);
    resp.responder(QStringLiteral("OK"));
    Clicar(s, "tbGravar");
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Código \"Categoria\" inexistente!"))) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from par where pardes = 'SUPERVISOR SEM RG'")), 0);
    delete s;
}

TEST_F(FormPapelTest, GravacaoQueFalhaNaoAplicaNadaEMantemODigitado)
{
    ExecutarComando(QStringLiteral("create or replace function f_teste_falha_mot() returns trigger language plpgsql as $$ "
                                   "begin if new.motcnhreg = 'FALHA' then raise exception 'falha de teste na gravacao'; end if; return new; end; $$"));
    ExecutarComando(QStringLiteral("create trigger teste_falha_mot before insert or update on mot for each row execute function f_teste_falha_mot()"));
    QPointer<TFormMot> j = abrir<TFormMot>();
    Clicar(j, "tbNovo");
    preencherBasico(j, QStringLiteral("27010000506"), QStringLiteral("MOTORISTA QUE FALHA"));
    auto *cnh = qobject_cast<QLineEdit *>(j->controlePapel(QStringLiteral("DBEditCNHReg")));
    ASSERT_TRUE(cnh);
    Preencher(cnh, QStringLiteral("FALHA"), j->DBEditParDes);
    const int antes = Contar(QStringLiteral("select count(*) from par"));

    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbGravar");
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("falha de teste na gravacao"))) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(j->estadoAtual, tetInsercao) << "never reported as saved";
    EXPECT_EQ(TextoPainel(j, 1), QStringLiteral("Incluindo"));
    EXPECT_EQ(j->DBEditParDes->text(), QStringLiteral("MOTORISTA QUE FALHA")) << "what was typed stays";
    EXPECT_EQ(cnh->text(), QStringLiteral("FALHA"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from par")), antes) << "nothing committed";
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from par where pardes = 'MOTORISTA QUE FALHA'")), 0);

    // corrected, the same record goes in once
    Preencher(cnh, QStringLiteral("12345"), j->DBEditParDes);
    Clicar(j, "tbGravar");
    EXPECT_EQ(j->estadoAtual, tetConsulta) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from par where pardes = 'MOTORISTA QUE FALHA'")), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from mot join par on parcod = motparcod where pardes = 'MOTORISTA QUE FALHA' "
                                    "and motcnhreg = '12345' and motbloqauto = 'N'")),
              1);
    delete j;
    ExecutarComando(QStringLiteral("drop trigger teste_falha_mot on mot"));
}

TEST_F(FormPapelTest, CPFDeFuncionarioReaproveitaOParceiro)
{
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parfan, parcnpjcpf, parmuncod) "
                                   "values (27090, 'FUNCIONARIO QUE DIRIGE', 'FUNCIONARIO QUE DIRIGE', '27010000689', 3550308)"));
    ExecutarComando(QStringLiteral("insert into fun (funparcod) values (27090)"));
    const int partes = Contar(QStringLiteral("select count(*) from par"));
    QPointer<TFormMot> j = abrir<TFormMot>();
    Clicar(j, "tbNovo");
    resp.responder(QStringLiteral("Sim"));
    Preencher(j->DBEditParCNPJCPF, QStringLiteral("27010000689"), j->DBEditParDes);
    QCoreApplication::processEvents();
    ASSERT_EQ(resp.textos().size(), 1);
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("FUNCIONARIO QUE DIRIGE"))) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(j->DBEditParDes->text(), QStringLiteral("FUNCIONARIO QUE DIRIGE")) << "the existing party is shown";
    EXPECT_EQ(j->estadoAtual, tetAlteracao);
    Preencher(j->DBEditCategoria, QStringLiteral("3"), j->DBEditParDes);
    Clicar(j, "tbGravar");
    EXPECT_EQ(j->estadoAtual, tetConsulta) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from par")), partes) << "no second party";
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from mot where motparcod = 27090 and motcrcod = 3")), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from fun where funparcod = 27090")), 1);
    delete j;
}

TEST_F(FormPapelTest, ExclusaoSoDoPapelEComRecusas)
{
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parfan, parmuncod) values "
                                   "(27101, 'MOT USADO', 'MOT USADO', 3550308), (27102, 'PROM USADO', 'PROM USADO', 3550308), "
                                   "(27103, 'SUP USADO', 'SUP USADO', 3550308), (27104, 'SUP EM NOTA', 'SUP EM NOTA', 3550308), "
                                   "(27105, 'SUP SO EM EXCLUIDO', 'SUP SO EM EXCLUIDO', 3550308), "
                                   "(27106, 'REP USADO', 'REP USADO', 3550308), (27107, 'REP EM PEDIDO', 'REP EM PEDIDO', 3550308), "
                                   "(27108, 'MOT LIVRE', 'MOT LIVRE', 3550308)"));
    ExecutarComando(QStringLiteral("insert into mot (motparcod) values (27101), (27108)"));
    ExecutarComando(QStringLiteral("insert into prom (promparcod) values (27102)"));
    ExecutarComando(QStringLiteral("insert into supervisor (supparcod) values (27103), (27104), (27105)"));
    ExecutarComando(QStringLiteral("insert into rep (repparcod) values (27106), (27107)"));
    ExecutarComando(QStringLiteral("insert into nf (nfmotparcod, nfsupparcod, nfsta) values (27101, null, 'NA'), (null, 27104, 'NA'), (null, 27105, 'EX')"));
    ExecutarComando(QStringLiteral("insert into cli (cliparcod, clipromparcod) values (27101, 27102) on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into rca (rcaparcod, rcasupparcod) values (27101, 27103) on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvsupparcod, pvsta) values (927105, 700, 27105, 'EX')"));
    ExecutarComando(QStringLiteral("insert into fcr (fcrforparcod, fcrempparcod, fcrrepparcod) values (27101, 700, 27106)"));
    ExecutarComando(QStringLiteral("insert into pc (pccod, pcempparcod, pcrepparcod) values (927107, 700, 27107)"));

    struct Caso {
        const char *nome;
        std::function<TFormPapel *()> abrir;
        int codigo;
        const char *recusa;   // nullptr: deleted
        const char *papel;
    };
    const Caso casos[] = {
        {"motorista em nota", [&] { return abrir<TFormMot>(); }, 27101, "Exclusão Rejeitada. Motorista está sendo usado em Notas Fiscais!",
         "select count(*) from mot where motparcod = :0"},
        {"promotor de cliente", [&] { return abrir<TFormProm>(); }, 27102, "Exclusão Rejeitada. Promotor está sendo usado em Clientes!",
         "select count(*) from prom where promparcod = :0"},
        {"supervisor de RCA", [&] { return abrir<TFormSup>(); }, 27103, "Exclusão Rejeitada. Supervisor está sendo usado em R.C.A.!",
         "select count(*) from supervisor where supparcod = :0"},
        {"supervisor em nota", [&] { return abrir<TFormSup>(); }, 27104, "Exclusão Rejeitada. Supervisor está sendo usado em Notas Fiscais!",
         "select count(*) from supervisor where supparcod = :0"},
        {"representante em categoria", [&] { return abrir<TFormRep>(); }, 27106,
         "Exclusão Rejeitada. Representante está sendo utilizado em Categorias do Fornecedor!", "select count(*) from rep where repparcod = :0"},
        {"representante em pedido de compra", [&] { return abrir<TFormRep>(); }, 27107,
         "Exclusão Rejeitada. Representante está sendo utilizado em Pedidos de Compra!", "select count(*) from rep where repparcod = :0"},
        {"supervisor só em nota e pedido excluídos", [&] { return abrir<TFormSup>(); }, 27105, nullptr,
         "select count(*) from supervisor where supparcod = :0"},
        {"motorista sem uso", [&] { return abrir<TFormMot>(); }, 27108, nullptr, "select count(*) from mot where motparcod = :0"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        resp.limpar();
        QPointer<TFormPapel> j = c.abrir();
        MostrarRegistro(j, c.codigo);
        ASSERT_TRUE(j->DM->PossuiRegistro());
        resp.responder(c.recusa ? QStringLiteral("OK") : QStringLiteral("Sim"));
        Clicar(j, "tbExcluir");
        ASSERT_EQ(resp.textos().size(), 1);
        if (c.recusa) {
            EXPECT_TRUE(resp.ultimoTexto().endsWith(QString::fromUtf8(c.recusa))) << resp.ultimoTexto().toStdString();
            EXPECT_EQ(Contar(QString::fromLatin1(c.papel), c.codigo), 1) << "the role stays";
        } else {
            EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("tem certeza que deseja excluir ") + j->Definicao().papel.nome))
                << resp.ultimoTexto().toStdString();
            EXPECT_EQ(Contar(QString::fromLatin1(c.papel), c.codigo), 0);
            EXPECT_FALSE(j->DM->PossuiRegistro());
        }
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from par where parcod = :0"), c.codigo), 1) << "a party is never deleted";
        delete j;
    }
}

TEST_F(FormPapelTest, RelacaoDeMotoristas)
{
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parfan, parcnpjcpf, parsit) values "
                                   "(27201, 'REL ATIVO TRES', 'X', '1', 'A'), (27202, 'REL INATIVO TRES', 'X', '2', 'I'), "
                                   "(27203, 'REL ATIVO OUTRA', 'X', '3', 'A')"));
    ExecutarComando(QStringLiteral("insert into mot (motparcod, motcrcod, motcnhcat) values (27201, 3, 'D'), (27202, 3, 'C'), (27203, 8701, 'B')"));
    ExecutarComando(QStringLiteral("update par set parmuncod = 3550308 where parcod = 700"));
    QPointer<TFormMot> j = abrir<TFormMot>();
    j->PageControl->setCurrentIndex(1);

    // nothing selected yet: nothing to print
    resp.responder(QStringLiteral("OK"));
    j->btImprimir->click();
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Nao há o que ser Impresso")));

    j->ComboSituacaoRelacao->setCurrentIndex(1);   // "Ativo"
    j->EditCategoriaRelacao->setText(QStringLiteral("3"));
    j->btSelecionar->click();
    EXPECT_EQ(j->QRelacao.quantidadeRegistros(), Contar(QStringLiteral("select count(*) from mot join par on parcod = motparcod "
                                                                       "where parsit = 'A' and motcrcod = 3")));
    EXPECT_TRUE(j->QRelacao.localizar(QStringLiteral("motparcod"), 27201));
    EXPECT_FALSE(j->QRelacao.localizar(QStringLiteral("motparcod"), 27202));
    EXPECT_FALSE(j->QRelacao.localizar(QStringLiteral("motparcod"), 27203));
    EXPECT_EQ(j->LabelQtde->text(), QStringLiteral("Qtde Total: %1").arg(j->QRelacao.quantidadeRegistros()));

    std::unique_ptr<QTextDocument> doc(j->DocumentoImpressao());
    ASSERT_TRUE(doc);
    const QString texto = doc->toPlainText();
    EXPECT_TRUE(texto.contains(QStringLiteral("SAO PAULO, "))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("REL ATIVO TRES")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Qtde Total: %1").arg(j->QRelacao.quantidadeRegistros())));

    // no category filter: every situation and category, ordered by code
    j->ComboSituacaoRelacao->setCurrentIndex(0);
    j->EditCategoriaRelacao->clear();
    j->btSelecionar->click();
    EXPECT_EQ(j->QRelacao.quantidadeRegistros(), Contar(QStringLiteral("select count(*) from mot")));
    delete j;
}

TEST_F(FormPapelTest, BloqueioAutomaticoSoComDireito)
{
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parfan, parcnpjcpf, parmuncod) values (27301, 'MOT BLOQ', 'MOT BLOQ', "
                                   "'27010000760', 3550308)"));
    ExecutarComando(QStringLiteral("insert into mot (motparcod) values (27301)"));
    ExecutarComando(QStringLiteral("insert into priv (privusulogin, privmenuform, priva, privi, prive) values ('TESTEMOT', 'formmot', 'S', 'S', 'S') "
                                   "on conflict do nothing"));
    for (const bool comDireito : {true, false}) {
        SCOPED_TRACE(comDireito);
        UsuarioLogado = comDireito ? QStringLiteral("zorvane") : QStringLiteral("TESTEMOT");
        ParceiroUsuarioLogado = 27301;
        QPointer<TFormMot> j = abrir<TFormMot>();
        MostrarRegistro(j, 27301);
        EXPECT_FALSE(j->DBCheckBloqAuto->isEnabled());
        Clicar(j, "tbAlterar");
        EXPECT_EQ(j->estadoAtual, tetAlteracao);
        EXPECT_EQ(j->DBCheckBloqAuto->isEnabled(), comDireito);
        Clicar(j, "tbGravar");
        delete j;
    }
    UsuarioLogado = QStringLiteral("zorvane");
}

} // namespace
