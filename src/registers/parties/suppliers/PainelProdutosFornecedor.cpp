/*
 * Lets the user pair a product with an entry tax group and puts the pair into the supplier's list
 * dataset. Leaving the product edit runs its lookup and then the existing-row question, and
 * leaving the group edit runs its lookup and then the inclusion, so the usual path is product
 * first, group second. A double click on the grid enters the same path from a row already listed.
 * The two callbacks given to the constructor tell whether the supplier is being edited and which
 * code it has, and m_verificado keeps one product from being asked about twice in a row.
 */
#include "registers/parties/suppliers/PainelProdutosFornecedor.h"

#include "framework/core/Aplicacao.h"
#include "framework/input/CompCtrl.h"
#include "framework/search/ControlesCodigo.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/search/MemoriaCodigo.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/input/RotinaTecla.h"
#include "framework/session/Sessao.h"
#include "registers/parties/suppliers/ListaFornecedor.h"
#include "registers/parties/suppliers/ProdutoTributacaoFornecedor.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const QString kAvisoGravar = QStringLiteral("É necessário primeiro gravar o fornecedor.");
} // namespace

TPainelProdutosFornecedor::TPainelProdutosFornecedor(TListaFornecedor &lista, std::function<bool()> fornecedorEmEdicao,
                                                     std::function<int()> codigoFornecedor, QWidget *pai)
    : QWidget(pai), m_lista(lista), m_emEdicao(std::move(fornecedorEmEdicao)), m_fornecedor(std::move(codigoFornecedor))
{
    setObjectName(QStringLiteral("PainelProdutosFornecedor"));
    auto *externo = new QVBoxLayout(this);
    auto *grupo = new QGroupBox(QStringLiteral("Produtos do Fornecedor"), this);
    externo->addWidget(grupo);
    auto *grade = new QGridLayout(grupo);
    EditProduto = new QLineEdit(grupo);
    EditProduto->setObjectName(QStringLiteral("EditProduto"));
    EditProdutoDes = CriarEditDescricao(grupo, QStringLiteral("EditProdutoDes"));
    bbProduto = CriarBotaoLista(grupo, QStringLiteral("bbProduto"));
    EditGrupo = new QLineEdit(grupo);
    EditGrupo->setObjectName(QStringLiteral("EditGrupo"));
    EditGrupoDes = CriarEditDescricao(grupo, QStringLiteral("EditGrupoDes"));
    bbGrupo = CriarBotaoLista(grupo, QStringLiteral("bbGrupo"));
    grade->addWidget(new QLabel(QStringLiteral("Produto"), grupo), 0, 0);
    grade->addWidget(EditProduto, 0, 1);
    grade->addWidget(bbProduto, 0, 2);
    grade->addWidget(EditProdutoDes, 0, 3);
    grade->addWidget(new QLabel(QStringLiteral("Grupo Trib."), grupo), 1, 0);
    grade->addWidget(EditGrupo, 1, 1);
    grade->addWidget(bbGrupo, 1, 2);
    grade->addWidget(EditGrupoDes, 1, 3);
    grade->setColumnStretch(3, 1);
    Grade = new QTableView(grupo);
    Grade->setObjectName(QStringLiteral("GradeProdutos"));
    Grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->addWidget(Grade, 2, 0, 1, 4);
    VincularGrade(Grade, &lista.Ds,
                  {{QStringLiteral("fptprocod"), QStringLiteral("Produto"), 70},
                   {QStringLiteral("prodes"), QStringLiteral("Descrição"), 300},
                   {QStringLiteral("fptgtentrcod"), QStringLiteral("Grupo Trib."), 80},
                   {QStringLiteral("gtentr_des"), QStringLiteral("Descrição"), 250}});

    // a supplier without a code has no product of its own yet
    TCompCtrl *digitos = TCompCtrl::Create(EditProduto);
    // A read-only edit leaves the key alone. With no supplier code the warning takes the place of
    // the search, but the key still goes through the digit filter. A key that is null by then is
    // not filtered.
    InstalarRotinaTecla(EditProduto, [this, digitos](QChar &tecla) {
        if (EditProduto->isReadOnly()) return;
        if (m_fornecedor() <= 0) MostrarMensagem(kAvisoGravar, tmAdvertencia);
        else AbrirPesquisaComEspaco(EditProduto, tecla, bbProduto);
        if (!tecla.isNull()) digitos->filtrarTecla(tecla);
    });
    digitos->SomenteNumeros();
    TCompCtrl::Create(EditGrupo)->SomenteNumeros();
    // The handlers below run through ExecutarTratandoExcecao because an exception must not escape
    // a Qt slot. They read m_lookupProduto and m_lookupGrupo when the signal arrives, so it does
    // no harm that both are still null here and are created further down.
    connect(EditProduto, &QLineEdit::editingFinished, this, [this] {
        ExecutarTratandoExcecao([this] {
            if (!EditProduto->isReadOnly() && m_lookupProduto->Pesquisar(EditProduto)) VerificarExistente();
        });
    });
    connect(EditGrupo, &QLineEdit::editingFinished, this, [this] {
        ExecutarTratandoExcecao([this] {
            // The pair is written on leaving the group edit, and only when the lookup accepts the
            // group.
            if (!EditGrupo->isReadOnly() && m_lookupGrupo->Pesquisar(EditGrupo)) Incluir();
        });
    });
    connect(bbProduto, &QToolButton::clicked, this, [this] {
        ExecutarTratandoExcecao([this] {
            if (m_fornecedor() <= 0) {
                MostrarMensagem(kAvisoGravar, tmAdvertencia);
                return;
            }
            if (m_lookupProduto->Pesquisar(bbProduto)) {
                // The group on screen belonged to the product chosen before. It is cleared first,
                // because VerificarExistente may fill it again from the new product's row.
                EditGrupo->clear();
                EditGrupoDes->clear();
                VerificarExistente();
            }
        });
    });
    // The SELECT is built when the lookup asks for it, so it carries the supplier's code of that
    // moment. A code fixed here would still be 0 for a supplier saved later.
    m_lookupProduto = TCriadorLookup::Create(EditProduto, {EditProdutoDes}, bbProduto, [this](QWidget *, int tipo, QString &sql) {
        sql = tipo == slDescricao ? SQLDescricaoProdutoFornecedor(EmpresaAtual, m_fornecedor())
                                  : SQLListaProdutosFornecedor(EmpresaAtual, m_fornecedor());
    });
    m_lookupGrupo = VincularLookupCodigo(EditGrupo, bbGrupo, QStringLiteral("select gtentr_des from gtentr where gtentrcod=:0"),
                                         QStringLiteral("select gtentrcod,gtentr_des from gtentr where gtentr_des like :0 order by gtentr_des"),
                                         {EditGrupoDes});
    connect(Grade, &QTableView::doubleClicked, this, [this] { ExecutarTratandoExcecao([this] { carregarLinha(); }); });
    // This has to come after the edits and buttons exist, since it uses them. It also calls
    // fornecedorEmEdicao, which must therefore be callable while the page is being built.
    AtualizarEstado();
}

// Nothing here watches the supplier's state, so the owner has to call this after each change of
// it. The read-only flags do more than block typing: the key and editingFinished handlers test
// them before they search or write.
void TPainelProdutosFornecedor::AtualizarEstado()
{
    const bool editando = m_emEdicao();
    EditProduto->setReadOnly(!editando);
    EditGrupo->setReadOnly(!editando);
    bbProduto->setEnabled(editando);
    bbGrupo->setEnabled(editando);
}

void TPainelProdutosFornecedor::Limpar()
{
    for (QLineEdit *e : {EditProduto, EditProdutoDes, EditGrupo, EditGrupoDes}) e->clear();
    // Without this, typing the same product again after an inclusion or a deletion would skip the
    // question.
    m_verificado.clear();
}

// Looks for the typed product in the list and, if it is there, lets the answer decide between
// loading the row, deleting it and dropping what was typed.
void TPainelProdutosFornecedor::VerificarExistente()
{
    const QString codigo = EditProduto->text().trimmed();
    if (codigo.isEmpty() || codigo == m_verificado || !m_emEdicao()) return;
    // Stored before the question opens, because QLineEdit emits editingFinished both on Enter and
    // on losing focus, and the second signal must not ask again. When the supplier is not being
    // edited the line above returns first, so the code is not marked as asked.
    m_verificado = codigo;
    TDataSet &ds = m_lista.Q;
    // A successful search leaves the dataset on the product's row, and the branches below read or
    // delete that current row.
    if (!ds.ativo() || ds.vazio() || !ds.localizar(QStringLiteral("fptprocod"), codigo.toInt())) return;
    const QString r = PerguntarRegistroExistente();
    if (r == QLatin1String("mrAlterar")) {
        EditProdutoDes->setText(ds.campo(QStringLiteral("prodes")).texto());
        EditGrupo->setText(ds.campo(QStringLiteral("fptgtentrcod")).texto());
        EditGrupoDes->setText(ds.campo(QStringLiteral("gtentr_des")).texto());
        // m_verificado keeps the code, so leaving the product edit again goes on to the group
        // without a second question. Leaving the group edit then changes the row.
        EditProduto->setFocus();
        return;
    }
    // Any answer other than mrAlterar ends with empty edits; only mrExcluir also deletes the row.
    if (r == QLatin1String("mrExcluir")) ds.excluir();
    Limpar();
}

// Passes the edits on as numbers, so an empty product counts as 0 and gives the missing-product
// warning. That warning and a refusal outside editing both keep what was typed; only a written
// pair clears the edits for the next product.
void TPainelProdutosFornecedor::Incluir()
{
    const TInclusaoProduto r =
        IncluirProdutoTributacao(m_lista.Q, m_emEdicao(), m_fornecedor(), EditProduto->text().trimmed().toInt(), EditGrupo->text().trimmed().toInt());
    if (r == TInclusaoProduto::FaltaProduto) {
        MostrarMensagem(MensagemFaltaProduto, tmAdvertencia);
        EditProduto->setFocus();
        return;
    }
    if (r == TInclusaoProduto::ForaDeEdicao) return;
    Limpar();
    EditProduto->setFocus();
}

// Shows the grid's current row in the edits. While the supplier is not being edited it stops
// there, because VerificarExistente returns at once.
void TPainelProdutosFornecedor::carregarLinha()
{
    TDataSet &ds = m_lista.Q;
    if (!ds.ativo() || ds.vazio()) return;
    EditProduto->setText(ds.campo(QStringLiteral("fptprocod")).texto());
    EditProdutoDes->setText(ds.campo(QStringLiteral("prodes")).texto());
    EditGrupo->setText(ds.campo(QStringLiteral("fptgtentrcod")).texto());
    EditGrupoDes->setText(ds.campo(QStringLiteral("gtentr_des")).texto());
    // Forgetting the last code makes a second double click on the same row ask again.
    m_verificado.clear();
    VerificarExistente();
}
