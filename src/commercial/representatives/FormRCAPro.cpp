/*
 * Lets a user mark products for one or more representatives and stores the marks that changed. The
 * filters feed tbSelecionarClick, which loads the query's rows into m_linhas and draws them in the
 * grid; row i of the grid is entry i of m_linhas. Marks can be toggled only after tbAlterarClick
 * has switched to edit mode, and tbGravarClick sends the touched rows and switches back. The
 * representatives are kept in m_representantes at selection time, so a save applies to those whose
 * products are on screen.
 */
#include "commercial/representatives/FormRCAPro.h"

#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Ajuda.h"
#include "framework/forms/FormAguarde.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/CompCtrl.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/session/Sessao.h"
#include "registers/products/classification/CriadorLookUpDepartamentalizacao.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The values serve as grid column numbers, so their order must agree with the header labels and
// with the list of texts in mostrarLinha.
enum class ColunaRCAPro { Marca, Produto, Referencia, Descricao, Embalagem };

QToolButton *BotaoListaRCAPro(QWidget *pai, const char *nome)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(QStringLiteral("..."));
    // Without focus of its own, the button leaves the cursor in the edit when clicked.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QLineEdit *EditRCAPro(QWidget *pai, const char *nome, bool descricao = false)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    // Description edits are read-only and skipped by Tab, since the lookups fill them. Code edits
    // stop at 9 characters, and 999999999 still fits in an int.
    if (descricao) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    } else {
        e->setMaxLength(9);
        e->setFixedWidth(90);
    }
    return e;
}
} // namespace

TFormRCAPro::TFormRCAPro(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormRCAPro"));
    setWindowTitle(QStringLiteral("Restrição de Produtos"));
    definirKeyPreview(true);   // space on the grid toggles the mark
    auto *layout = new QVBoxLayout(corpo());
    auto *titulo = new QLabel(QStringLiteral("RESTRIÇÃO DE PRODUTOS POR RCA"), corpo());
    titulo->setStyleSheet(QStringLiteral("font-weight: bold"));
    layout->addWidget(titulo);
    // The bar has to exist before the BotaoBarra calls, which find its buttons by name;
    // LigarBotoesBarra uses the same names to attach the handlers.
    layout->addWidget(CriarBarraCadastro(this, {BotaoAlterar, BotaoGravar, {"tbSelecionar", "S&elecionar", "Seleciona os produtos"}, BotaoAjuda,
                                                BotaoSair}));
    tbAlterar = BotaoBarra(this, QStringLiteral("tbAlterar"));
    tbGravar = BotaoBarra(this, QStringLiteral("tbGravar"));
    tbSelecionar = BotaoBarra(this, QStringLiteral("tbSelecionar"));
    tbAjuda = BotaoBarra(this, QStringLiteral("tbAjuda"));
    tbSair = BotaoBarra(this, QStringLiteral("tbSair"));
    // Changing and saving need the same right, and both click handlers ask for it again.
    protegerAcao(tbAlterar, TDireito::Alterar);
    protegerAcao(tbGravar, TDireito::Alterar);
    LigarBotoesBarra<TFormRCAPro>(this, {{"tbAlterar", &TFormRCAPro::tbAlterarClick},
                                         {"tbGravar", &TFormRCAPro::tbGravarClick},
                                         {"tbSelecionar", &TFormRCAPro::tbSelecionarClick}});
    connect(tbAjuda, &QToolButton::clicked, this, [this] { AbrirTopicoAjuda(topicoAjudaJanela()); });
    connect(tbSair, &QToolButton::clicked, this, &QWidget::close);

    auto *filtros = new QFormLayout;
    const auto linha = [&](const QString &rotulo, QLineEdit *codigo, QToolButton *botao, QLineEdit *descricao) {
        auto *h = new QHBoxLayout;
        h->addWidget(codigo);
        h->addWidget(botao);
        if (descricao) h->addWidget(descricao, 1);
        filtros->addRow(rotulo, h);
    };
    EditRcaCod = EditRCAPro(corpo(), "EditRcaCod");
    EditRcaDes = EditRCAPro(corpo(), "EditRcaDes", true);
    bbRca = BotaoListaRCAPro(corpo(), "bbRca");
    linha(QStringLiteral("Rca"), EditRcaCod, bbRca, EditRcaDes);
    EditForn = EditRCAPro(corpo(), "EditForn");
    EditFornDes = EditRCAPro(corpo(), "EditFornDes", true);
    bbForn = BotaoListaRCAPro(corpo(), "bbForn");
    linha(QStringLiteral("Fornecedor"), EditForn, bbForn, EditFornDes);
    struct Nivel {
        QLineEdit *codigo, *descricao;
        QToolButton *botao;
    };
    const auto nivel = [&](const QString &rotulo, const char *nome) {
        // Derives the other names from the code edit's: "EditDepCod" gives "EditDepCodDes" for the
        // description and, dropping the first four letters, "bbDepCod" for the button.
        Nivel n{EditRCAPro(corpo(), nome), EditRCAPro(corpo(), (QByteArray(nome) + "Des").constData(), true), nullptr};
        n.botao = BotaoListaRCAPro(corpo(), (QByteArray("bb") + QByteArray(nome).mid(4)).constData());
        linha(rotulo, n.codigo, n.botao, n.descricao);
        TCompCtrl::Create(n.codigo)->SomenteNumeros();
        return n;
    };
    const Nivel dep = nivel(QStringLiteral("Departamento"), "EditDepCod");
    const Nivel sec = nivel(QStringLiteral("Seção"), "EditSecpCod");
    const Nivel cat = nivel(QStringLiteral("Categoria"), "EditCatCod");
    const Nivel scat = nivel(QStringLiteral("SubCategoria"), "EditScatCod");
    EditDepCod = dep.codigo;
    EditSecpCod = sec.codigo;
    EditCatCod = cat.codigo;
    EditScatCod = scat.codigo;
    // Each level passes its code, description and button in that order, from department down to
    // subcategory. Several arguments share a type, so the compiler would not notice a swap.
    Departamentalizacao = new TCriadorLookUpDepartamentalizacao(dep.codigo, dep.descricao, dep.botao, sec.codigo, sec.descricao, sec.botao,
                                                                cat.codigo, cat.descricao, cat.botao, scat.codigo, scat.descricao, scat.botao, this);
    EditFam = EditRCAPro(corpo(), "EditFam");
    EditFamDes = EditRCAPro(corpo(), "EditFamDes", true);
    bbFam = BotaoListaRCAPro(corpo(), "bbFam");
    linha(QStringLiteral("Família"), EditFam, bbFam, EditFamDes);
    EditMarcasCod = EditRCAPro(corpo(), "EditMarcasCod");
    EditMarcasDes = EditRCAPro(corpo(), "EditMarcasDes", true);
    bbMarcas = BotaoListaRCAPro(corpo(), "bbMarcas");
    linha(QStringLiteral("Marca"), EditMarcasCod, bbMarcas, EditMarcasDes);
    layout->addLayout(filtros);

    // The code is compared as text here, unlike in the lookups below, so content that is not a
    // plain number finds no row instead of failing to convert.
    LookupRca = VincularLookupCodigo(EditRcaCod, bbRca,
                                     QStringLiteral("select pardes as Fornecedor from par      join rca on cast(parcod as varchar) =:0 and rcaparcod=parcod"),
                                     QStringLiteral("select parcod as Código,pardes as Vendedor from par      join rca on  pardes like :0 and "
                                                    "rcaparcod=parcod order by pardes"),
                                     {EditRcaDes});
    // Several representatives can be chosen at once; representantes() reads them from the lookup
    // rather than from the edit.
    LookupRca->MultiplaSelecao = true;
    VincularLookupCodigo(EditForn, bbForn, QStringLiteral("select pardes as Fornecedor from forn join par on parcod =:0 and forparcod=parcod"),
                         QStringLiteral("select parcod as Código,pardes as Fornecedor from forn join par on  pardes like :0 and forparcod=parcod "
                                        "order by Fornecedor"),
                         {EditFornDes});
    VincularLookupCodigo(EditFam, bbFam, QStringLiteral("select famdes as Descricao from fam where famcod = :0"),
                         QStringLiteral("select famcod as Codigo, famdes as Descricao from fam where famdes like :0 order by famdes"), {EditFamDes});
    VincularLookupCodigo(EditMarcasCod, bbMarcas, QStringLiteral("select marcasdes as Descricao from marcas where marcascod = :0"),
                         QStringLiteral("select marcascod as Codigo, marcasdes as Descricao from marcas where marcasdes like :0 order by marcasdes"),
                         {EditMarcasDes});
    for (QLineEdit *e : {EditRcaCod, EditForn, EditFam, EditMarcasCod}) TCompCtrl::Create(e)->SomenteNumeros();

    Grade = new QTableWidget(0, 5, corpo());
    Grade->setObjectName(QStringLiteral("DBGrid1"));
    Grade->setHorizontalHeaderLabels({QString(), QStringLiteral("Produto"), QStringLiteral("Referência"), QStringLiteral("Descrição"),
                                      QStringLiteral("Embalagem")});
    Grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grade->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells cannot be typed into, so a mark changes only through AlternarMarca, by double click or
    // by the space key.
    Grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grade->horizontalHeader()->setSectionResizeMode(int(ColunaRCAPro::Descricao), QHeaderView::Stretch);
    Grade->verticalHeader()->hide();
    // Connected in both modes; AlternarMarca itself ignores the click outside edit mode.
    connect(Grade, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) { AlternarMarca(linha); });
    layout->addWidget(Grade, 1);
    // Comes last because it touches the buttons and edits created above. With no rows loaded yet,
    // it leaves tbAlterar disabled.
    definirModoEdicao(false);
}

void TFormRCAPro::definirModoEdicao(bool edicao)
{
    m_edicao = edicao;
    tbSelecionar->setEnabled(!edicao);
    tbSair->setEnabled(!edicao);
    // The filters stay locked during an edit because a new selection would replace m_linhas and
    // lose the marks not yet saved.
    for (QWidget *w : QList<QWidget *>{bbRca, bbForn, bbFam, bbMarcas, EditForn, EditDepCod, EditSecpCod, EditCatCod, EditScatCod, EditFam,
                                       EditMarcasCod})
        w->setEnabled(!edicao);
    // The representative's code is made read-only instead of disabled; its list button is disabled
    // above.
    EditRcaCod->setReadOnly(edicao);
    tbGravar->setEnabled(edicao);
    // There must be rows to change, so this depends on m_linhas and the mode has to be set again
    // after each load.
    tbAlterar->setEnabled(!edicao && !m_linhas.isEmpty());
}

QList<int> TFormRCAPro::representantes() const
{
    QList<int> r;
    for (const QString &c : LookupRca->CodigosSelecionados()) {
        bool ok = false;
        const int codigo = c.trimmed().toInt(&ok);
        // Keeps positive whole numbers, once each and in order of first appearance: " 12", "abc",
        // "0", "12", "7" give 12 and 7. A number too large for an int clears ok and is dropped.
        if (ok && codigo > 0 && !r.contains(codigo)) r << codigo;
    }
    return r;
}

void TFormRCAPro::tbSelecionarClick()
{
    if (EditRcaCod->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe o Rca."), tmAdvertencia);
        EditRcaCod->setFocus();
        return;
    }
    // The filter texts go on as typed; turning them into conditions and values is left to
    // MontarSelecaoProdutosRCA.
    FiltroProdutosRCA f;
    f.representantes = representantes();
    f.empresa = EmpresaAtual;
    f.fornecedor = EditForn->text();
    f.departamento = EditDepCod->text();
    f.secao = EditSecpCod->text();
    f.categoria = EditCatCod->text();
    f.subcategoria = EditScatCod->text();
    f.familia = EditFam->text();
    f.marca = EditMarcasCod->text();
    try {
        const TFiltroSQL consulta = MontarSelecaoProdutosRCA(f);
        auto q = AbrirConsulta(consulta.sql, consulta.valores);
        // Cleared only once the query has opened, so a query that fails to open leaves the
        // previous rows and grid in place.
        m_linhas.clear();
        // The initialiser follows the struct's field order, not the query's, which is why column 5
        // is read before 4 and column 1 near the end. An "X" in column 1 means marked, and the
        // final false means not yet touched.
        for (q->primeiro(); !q->eof(); q->proximo())
            m_linhas << LinhaProdutoRCA{ValorInteiro(q->valor(0)), ValorTexto(q->valor(2)), ValorTexto(q->valor(3)), ValorTexto(q->valor(5)),
                                        ValorInteiro(q->valor(4)), ValorTexto(q->valor(1)) == QLatin1String("X"), false};
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return;
    }
    // Stored only after a successful load, together with the rows it belongs to; the edit may be
    // changed later without affecting what a save writes.
    m_representantes = f.representantes;
    Grade->setRowCount(int(m_linhas.size()));
    for (int i = 0; i < m_linhas.size(); ++i) mostrarLinha(i);
    // Called again although the mode is unchanged, so that tbAlterar follows the new row count.
    definirModoEdicao(false);
    Grade->setFocus();
}

void TFormRCAPro::mostrarLinha(int linha)
{
    const LinhaProdutoRCA &l = m_linhas.at(linha);
    const QStringList textos{l.marcado ? QStringLiteral("X") : QString(), QString::number(l.produto), l.referencia, l.descricao, l.embalagem};
    for (int c = 0; c < textos.size(); ++c) {
        auto *item = new QTableWidgetItem(textos.at(c));
        if (c == int(ColunaRCAPro::Marca)) item->setTextAlignment(Qt::AlignCenter);
        // The table owns its items and deletes the one it replaces, so redrawing a row after a
        // toggle leaks nothing.
        Grade->setItem(linha, c, item);
    }
}

void TFormRCAPro::tbAlterarClick()
{
    if (!exigirDireito(TDireito::Alterar) || m_linhas.isEmpty()) return;
    definirModoEdicao(true);
    Grade->setFocus();
}

void TFormRCAPro::AlternarMarca(int linha)
{
    // The row may come from Grade->currentRow(), which is -1 when no cell is current.
    if (!m_edicao || linha < 0 || linha >= m_linhas.size()) return;
    LinhaProdutoRCA &l = m_linhas[linha];
    l.marcado = !l.marcado;
    // Records that the row was touched, not that it differs: a mark toggled twice is still sent,
    // with its first value.
    l.modificado = true;
    mostrarLinha(linha);
}

void TFormRCAPro::tbGravarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja aplicar as alterações?"), tmConfirmacao) != mrYes) return;
    QList<AlteracaoProdutoRCA> alteradas;
    // With 200 products loaded and 3 toggled, just those 3 are sent, each with its current mark,
    // be it set or removed.
    for (const LinhaProdutoRCA &l : std::as_const(m_linhas))
        if (l.modificado) alteradas << AlteracaoProdutoRCA{l.produto, l.marcado};
    const int atual = Grade->currentRow();
    try {
        // Lives only inside the try block, so the waiting notice is gone before the handler shows
        // a message.
        TAguardeProcessando aguarde;
        GravarProdutosRCA(m_representantes, alteradas, ParceiroUsuarioLogado);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        // After a failure the window stays in edit mode with the rows still flagged, so the same
        // changes can be saved again.
        return;
    }
    // The flags are reset only after the write succeeds; left set, they would send the same rows
    // again at the next save.
    for (LinhaProdutoRCA &l : m_linhas) l.modificado = false;
    definirModoEdicao(false);
    // Returns to the row that was current before saving; with none, currentRow gave -1 and the
    // selection is left as it is.
    if (atual >= 0) Grade->selectRow(atual);
}

void TFormRCAPro::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    // The test on the sender leaves the space key alone in other controls. Clearing the key and
    // returning keep the base class from handling it as well.
    if (tecla == Qt::Key_Space && sender == Grade && m_edicao) {
        AlternarMarca(Grade->currentRow());
        tecla = 0;
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}
