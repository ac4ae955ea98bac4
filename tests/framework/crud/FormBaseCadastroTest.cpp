/*
 * Drives a register form from end to end as a user would, with clicks on its toolbar, typing into
 * its field and answers queued for the dialogs. The form supplies the query, the field and the
 * window; the model supplies the key, the description, the words for messages and the hooks that
 * run on a new record and before a save. Results are checked on both sides, in the dataset state
 * and buttons and by SQL on the table. Closing with unsaved changes asks first, and the answer
 * decides whether the window stays.
 */
#include "framework/crud/BarraCadastro.h"
#include "framework/crud/BotoesCadastro.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/crud/FormBaseCadastro.h"
#include "framework/forms/FormsAbertos.h"
#include "framework/crud/PainelCadastro.h"
#include "framework/session/Sessao.h"
#include "framework/input/TextoControle.h"
#include "support/BancoTeste.h"
#include "support/JanelaTeste.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

// A model that names no table: the table comes from its class name.
class ModeloT_mb : public ModeloBase {
public:
    using ModeloBase::ModeloBase;
    // At 0 the hook leaves the key alone and the sequence supplies it; any other value becomes the
    // key of the new record.
    int chaveNova = 0;
    void Inicializar() override
    {
        CampoChave = QStringLiteral("mbcod");
        CampoDescricao = QStringLiteral("mbdes");
        TextoEntidade = QStringLiteral("a Marca de Teste");
    }
    // Filling mbobs with NOVO makes AntesGravar add its note on each save of such a record, later
    // edits included, because the form has no control that changes this field.
    void AoNovoRegistro(TDataSet &ds) override
    {
        if (chaveNova) ds.campo(QStringLiteral("mbcod")).definirValor(chaveNova);
        ds.campo(QStringLiteral("mbobs")).definirValor(QStringLiteral("NOVO"));
    }
    // Adding to Mensagens shows a message without stopping the save, so the tests must queue an OK
    // before each save that gets this far.
    void AntesGravar(TDataSet &ds) override
    {
        if (ds.campo(QStringLiteral("mbobs")).texto() == QLatin1String("NOVO")) Mensagens << QStringLiteral("Confira a observação.");
    }
};

class TFormTesteCadastro : public TFormBaseCadastro {
public:
    TFormTesteCadastro()
    {
        setObjectName(QStringLiteral("FormTesteCadastro"));
        definirTitulo(QStringLiteral("MARCAS DE TESTE"));
        QueryCadastro.definirSQL(QStringLiteral("select * from t_mb where mbcod = :0"));
        // The label doubles as the name in the required-field message, so changing it changes the
        // text the test expects.
        QueryCadastro.definirCampo(QStringLiteral("mbdes")).definirRotulo(QStringLiteral("Descrição")).definirObrigatorio(true);
        des = Painel->adicionarCampo(QStringLiteral("DBEdit1"), QStringLiteral("Descrição"), QStringLiteral("mbdes"));
        modelo = DefinirModelo<ModeloT_mb>();
    }
    QLineEdit *des;
    ModeloT_mb *modelo;
    void clicar(const char *nome) { BotaoBarra(this, QString::fromLatin1(nome))->click(); }
};

class FormBaseCadastroTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        RespondedorDialogos::instancia().limpar();
        ExecutarComando(QStringLiteral("create table if not exists t_mb (mbcod integer primary key, mbdes varchar(30) not null, mbobs varchar(30))"));
        // The sequence isn't reset between runs, so tests can rely on keys of at least 300 but not
        // on an exact number.
        ExecutarComando(QStringLiteral("create sequence if not exists seq_t_mb start 300"));
        ExecutarComando(QStringLiteral("delete from t_mb"));
        UsuarioLogado = QStringLiteral("zorvane");
        janela = new TFormTesteCadastro;
        RegistrarFormAberto(janela);
        AtivarJanela(janela);
    }
    void TearDown() override
    {
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
        // An answer left in the queue means that an expected question was not asked.
        EXPECT_EQ(RespondedorDialogos::instancia().pendentes(), 0);
        // A QPointer turns null if the window has already been destroyed, and deleting null does
        // nothing.
        delete janela.data();
        UsuarioLogado.clear();
    }
    QPointer<TFormTesteCadastro> janela;
};

TEST_F(FormBaseCadastroTest, ModeloGuiaOCicloDoRegistro)
{
    auto &resp = RespondedorDialogos::instancia();
    ModeloT_mb *m = janela->modelo;
    EXPECT_EQ(m->NomeTabela, QStringLiteral("T_mb")) << "the class name after \"Modelo\"";
    EXPECT_EQ(m->NomeSequencia, QStringLiteral("seq_T_mb"));
    EXPECT_TRUE(janela->QueryCadastro.ativo() && janela->QueryCadastro.vazio()) << "the register opens empty";
    EXPECT_FALSE(BotaoHabilitado(janela, QStringLiteral("tbAlterar")));
    EXPECT_TRUE(BotaoHabilitado(janela, QStringLiteral("tbNovo")));

    // a required field missing: the model's message, nothing posted
    janela->clicar("tbNovo");
    EXPECT_EQ(QApplication::focusWidget(), janela->des) << "a new record focuses the description";
    resp.responder(QStringLiteral("OK"));
    janela->clicar("tbGravar");
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("É obrigatório o preenchimento do campo \"Descrição\"")));
    EXPECT_EQ(janela->QueryCadastro.estado(), EstadoDataSet::Insercao);

    // a message of the model without an abort is shown and the record still saved
    QTest::keyClicks(janela->des, QStringLiteral("  MARCA   UM "));
    resp.responder(QStringLiteral("OK"));
    janela->clicar("tbGravar");
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Confira a observação.")));
    EXPECT_EQ(janela->QueryCadastro.estado(), EstadoDataSet::Consulta);
    // The dataset has already returned to browsing by now, so this variable is what still tells an
    // insert from an edit.
    EXPECT_EQ(EstadoAntesGravar, EstadoDataSet::Insercao);
    const int chave = janela->QueryCadastro.campo(QStringLiteral("mbcod")).inteiro();
    EXPECT_GE(chave, 300) << "a key at 0 takes the sequence";
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select mbdes from t_mb where mbcod = :0"), chave)), QStringLiteral("MARCA UM"));
    EXPECT_EQ(TextoControle(janela->Painel->PanelCodigo), QStringLiteral(" Código => %1").arg(chave));
    EXPECT_TRUE(BotaoHabilitado(janela, QStringLiteral("tbAlterar")));
    EXPECT_FALSE(BotaoHabilitado(janela, QStringLiteral("tbCopiar"))) << "hidden until a register shows it";

    // a key given by the new-record hook is kept
    m->chaveNova = 900;
    janela->clicar("tbNovo");
    QTest::keyClicks(janela->des, QStringLiteral("MARCA DOIS"));
    resp.responder(QStringLiteral("OK"));
    janela->clicar("tbGravar");
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select mbdes from t_mb where mbcod = 900"))), QStringLiteral("MARCA DOIS"));

    // an edit writes only what changed, by the old key
    janela->clicar("tbAlterar");
    EXPECT_EQ(janela->ChaveEmEdicao.toInt(), 900);
    janela->des->selectAll();
    QTest::keyClicks(janela->des, QStringLiteral("MARCA 2"));
    resp.responder(QStringLiteral("OK"));   // the model's note again: the observation is still "NOVO"
    janela->clicar("tbGravar");
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select mbdes || '/' || mbobs from t_mb where mbcod = 900"))), QStringLiteral("MARCA 2/NOVO"));

    // delete with the model's words
    resp.responder(QStringLiteral("Sim"));
    janela->clicar("tbExcluir");
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("tem certeza que deseja excluir a Marca de Teste\n\"MARCA 2\"?")));
    EXPECT_FALSE(ExisteRegistro(QStringLiteral("select 1 from t_mb where mbcod = 900")));
    // The query selects a single key, yet both inserted records stay in the open dataset; after
    // the delete of 900 the one with the sequence key remains and becomes current.
    EXPECT_EQ(janela->QueryCadastro.quantidadeRegistros(), 1);
    EXPECT_EQ(janela->QueryCadastro.campo(QStringLiteral("mbdes")).texto(), QStringLiteral("MARCA UM")) << "the other record is current";
    EXPECT_TRUE(BotaoHabilitado(janela, QStringLiteral("tbExcluir")));
}

TEST_F(FormBaseCadastroTest, SemSelectsAvisaEFecharCanceladoMantemAJanela)
{
    auto &resp = RespondedorDialogos::instancia();
    resp.responder(QStringLiteral("OK"));
    // The test form sets no select for listing or search, so both buttons end in a warning.
    janela->clicar("tbListagem");
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Não foi definido uma select para listagem!")));
    resp.responder(QStringLiteral("OK"));
    janela->clicar("tbBuscar");
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Não foi definido uma select para Busca!")));

    janela->clicar("tbNovo");
    QTest::keyClicks(janela->des, QStringLiteral("PENDENTE"));
    // This answer refuses the close: the window stays visible, registered and in insert, so the
    // typed text is not lost.
    resp.responder(QStringLiteral("Cancelar"));
    janela->close();
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Deseja salvar alterações antes de sair?")));
    EXPECT_TRUE(janela->isVisible());
    EXPECT_TRUE(LocalizarFormAberto(janela) && LocalizarFormAberto(janela)->aberto) << "still listed as open";
    EXPECT_EQ(janela->QueryCadastro.estado(), EstadoDataSet::Insercao);

    // This answer drops the insert and lets the close go on; the form's entry stays in the list,
    // marked as not open, and no row is written.
    resp.responder(QStringLiteral("Não"));
    janela->close();
    EXPECT_FALSE(janela->isVisible());
    EXPECT_FALSE(LocalizarFormAberto(janela)->aberto);
    EXPECT_EQ(ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from t_mb"))), 0);
}

} // namespace
