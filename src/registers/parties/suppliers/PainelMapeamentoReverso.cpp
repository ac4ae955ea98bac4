/*
 * Lets the user edit one reverse mapping list with a pair of code fields, an add button and a
 * grid. Leaving the outgoing code or double-clicking a row leads to VerificarExistente, which asks
 * what to do when the code is already mapped; Incluir passes the pair to IncluirMapeamento.
 * Changes go to the dataset of the TListaFornecedor given by the owner, and the two callbacks tell
 * whether the supplier is being edited and which code it has.
 */
#include "registers/parties/suppliers/PainelMapeamentoReverso.h"

#include "framework/core/Aplicacao.h"
#include "framework/input/CompCtrl.h"
#include "framework/search/ControlesCodigo.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/session/Sessao.h"
#include "registers/parties/suppliers/ListaFornecedor.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>


// The list is held by reference and must outlive the panel. The callbacks are kept and called at
// each use, so a supplier code assigned later is picked up without rebuilding the panel.
TPainelMapeamentoReverso::TPainelMapeamentoReverso(const TLayoutMapeamento &layout, TListaFornecedor &lista,
                                                   const TLookupsMapeamento &lookups, std::function<bool()> fornecedorEmEdicao,
                                                   std::function<int()> codigoFornecedor, QWidget *pai)
    : QWidget(pai), m_layout(layout), m_lista(lista), m_emEdicao(std::move(fornecedorEmEdicao)),
      m_fornecedor(std::move(codigoFornecedor))
{
    // Drops the first five characters, "Query": "QueryCFOP_Reverso" gives "PainelCFOP_Reverso".
    setObjectName(QStringLiteral("Painel") + layout.nome.mid(5));
    auto *grade = new QGridLayout(this);
    EditSaida = new QLineEdit(this);
    EditSaida->setObjectName(QStringLiteral("EditSaida"));
    // Three characters for the textual CST codes, four for the integer CFOP.
    EditSaida->setMaxLength(layout.textual ? 3 : 4);
    EditSaidaDes = CriarEditDescricao(this, QStringLiteral("EditSaidaDes"));
    bbSaida = CriarBotaoLista(this, QStringLiteral("bbSaida"));
    EditEntrada = new QLineEdit(this);
    EditEntrada->setObjectName(QStringLiteral("EditEntrada"));
    EditEntrada->setMaxLength(layout.textual ? 3 : 4);
    EditEntradaDes = CriarEditDescricao(this, QStringLiteral("EditEntradaDes"));
    bbEntrada = CriarBotaoLista(this, QStringLiteral("bbEntrada"));
    bbIncluir = new QToolButton(this);
    bbIncluir->setObjectName(QStringLiteral("bbIncluir"));
    bbIncluir->setText(QStringLiteral("+"));
    bbIncluir->setToolTip(QStringLiteral("Incluir"));

    grade->addWidget(new QLabel(lookups.tituloSaida, this), 0, 0);
    grade->addWidget(EditSaida, 0, 1);
    grade->addWidget(bbSaida, 0, 2);
    grade->addWidget(EditSaidaDes, 0, 3);
    grade->addWidget(new QLabel(lookups.tituloEntrada, this), 1, 0);
    grade->addWidget(EditEntrada, 1, 1);
    grade->addWidget(bbEntrada, 1, 2);
    grade->addWidget(EditEntradaDes, 1, 3);
    grade->addWidget(bbIncluir, 1, 4);
    grade->setColumnStretch(3, 1);

    Grade = new QTableView(this);
    Grade->setObjectName(QStringLiteral("Grade"));
    Grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->addWidget(Grade, 2, 0, 1, 5);
    VincularGrade(Grade, &lista.Ds,
                  {{layout.campoSaida, lookups.colunaSaida, 60},
                   {layout.descricaoSaida, QStringLiteral("Descrição"), 260},
                   {layout.campoEntrada, lookups.colunaEntrada, 70},
                   {layout.descricaoEntrada, QStringLiteral("Descrição"), 260}});

    // Only digits are accepted, even in the textual layouts; there the code still travels as text,
    // so leading zeros survive.
    TCompCtrl::Create(EditSaida)->SomenteNumeros();
    TCompCtrl::Create(EditEntrada)->SomenteNumeros();
    // the outgoing code's exit is this panel's: a code found or chosen leads to the question
    connect(EditSaida, &QLineEdit::editingFinished, this, [this] { ExecutarTratandoExcecao([this] { sairSaida(); }); });
    m_lookupSaida = VincularLookupCodigo(EditSaida, bbSaida, lookups.descricaoSaida, lookups.listaSaida, {EditSaidaDes});
    m_lookupEntrada = VincularLookupCodigo(EditEntrada, bbEntrada, lookups.descricaoEntrada, lookups.listaEntrada, {EditEntradaDes});
    connect(bbIncluir, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Incluir(); }); });
    connect(Grade, &QTableView::doubleClicked, this, [this] { ExecutarTratandoExcecao([this] { carregarLinha(); }); });
    setTabOrder(EditSaida, EditEntrada);
    setTabOrder(EditEntrada, bbIncluir);
    // Sets the initial state. The panel gets no signal when the supplier enters or leaves edit
    // mode, so AtualizarEstado has to be called again at each such change.
    AtualizarEstado();
}

void TPainelMapeamentoReverso::AtualizarEstado()
{
    const bool editando = m_emEdicao();
    // Read-only instead of disabled, so the codes can still be selected and copied; sairSaida also
    // relies on this flag. The add button stays enabled, and IncluirMapeamento turns the attempt
    // down outside edit mode.
    EditSaida->setReadOnly(!editando);
    EditEntrada->setReadOnly(!editando);
    bbSaida->setEnabled(editando);
    bbEntrada->setEnabled(editando);
}

void TPainelMapeamentoReverso::Limpar()
{
    for (QLineEdit *e : {EditSaida, EditSaidaDes, EditEntrada, EditEntradaDes}) e->clear();
    // Without this, typing the same code again after clearing would not bring the question back.
    m_verificado.clear();
}

void TPainelMapeamentoReverso::sairSaida()
{
    if (EditSaida->isReadOnly()) return;
    // The question comes only after the lookup has accepted the code.
    if (m_lookupSaida->Pesquisar(EditSaida)) VerificarExistente();
}

void TPainelMapeamentoReverso::VerificarExistente()
{
    const QString codigo = EditSaida->text().trimmed();
    // QLineEdit emits editingFinished on Enter and again when it loses the focus. With "5102"
    // typed and confirmed, the second signal finds it in m_verificado and stops here.
    if (codigo.isEmpty() || codigo == m_verificado || !m_emEdicao()) return;
    // Stored before the question is shown, because the dialog takes the focus and can make the
    // field signal again while it is open.
    m_verificado = codigo;
    TDataSet &ds = m_lista.Q;
    // On success the found row is also the current one; both the loading and the deletion below
    // depend on that.
    if (!LocalizarMapeamento(ds, m_layout, codigo)) return;
    const QString r = PerguntarRegistroExistente();
    // Loads the pair for correction. When it is added again with the same outgoing code,
    // IncluirMapeamento finds this row and replaces it.
    if (r == QLatin1String("mrAlterar")) {
        EditSaida->setText(ds.campo(m_layout.campoSaida).texto());
        EditSaidaDes->setText(ds.campo(m_layout.descricaoSaida).texto());
        EditEntrada->setText(ds.campo(m_layout.campoEntrada).texto());
        EditEntradaDes->setText(ds.campo(m_layout.descricaoEntrada).texto());
        EditSaida->setFocus();
        return;
    }
    // The row leaves the cached list only; the table changes when the supplier's save applies the
    // list. Any other answer just clears the fields.
    if (r == QLatin1String("mrExcluir")) ds.excluir();
    Limpar();
}

void TPainelMapeamentoReverso::Incluir()
{
    const TInclusaoMapeamento r = IncluirMapeamento(m_lista.Q, m_layout, m_emEdicao(), EmpresaAtual, m_fornecedor(), EditSaida->text(),
                                                    EditEntrada->text());
    switch (r) {
    case TInclusaoMapeamento::FaltaSaida:
        MostrarMensagem(m_layout.mensagemSaida, tmAdvertencia);
        EditSaida->setFocus();
        return;
    case TInclusaoMapeamento::FaltaEntrada:
        MostrarMensagem(m_layout.mensagemEntrada, tmAdvertencia);
        EditEntrada->setFocus();
        return;
    // Nothing was written, so the typed codes stay in place and no message appears.
    case TInclusaoMapeamento::ForaDeEdicao: return;
    case TInclusaoMapeamento::Incluida:
    case TInclusaoMapeamento::Alterada: break;
    }
    // Reached only when the pair was written: the panel is emptied and the focus returns for the
    // next one.
    Limpar();
    EditSaida->setFocus();
}

void TPainelMapeamentoReverso::carregarLinha()
{
    TDataSet &ds = m_lista.Q;
    if (!ds.ativo() || ds.vazio()) return;
    EditSaida->setText(ds.campo(m_layout.campoSaida).texto());
    EditSaidaDes->setText(ds.campo(m_layout.descricaoSaida).texto());
    EditEntrada->setText(ds.campo(m_layout.campoEntrada).texto());
    EditEntradaDes->setText(ds.campo(m_layout.descricaoEntrada).texto());
    // Forgets the last code checked, so that double-clicking the same row twice asks again.
    m_verificado.clear();
    // Outside edit mode this returns at once, and the double click merely shows the row in the
    // fields.
    VerificarExistente();
}
