/*
 * Lists products with pending stock, takes a quantity to release for each and hands the rows to
 * LiberarPendentes or opens another routine. The window has two states, switched by ajustarEstado:
 * choosing filters, and typing quantities. tbNovaClick fills m_linhas and the grid and enters the
 * typing state; gravar reads the grid back, acts on the chosen destination and returns to the
 * filters. Grid row r stands for m_linhas[r] throughout, so the two must be filled, cleared and
 * ordered together.
 */
#include "stock/pending/FormManEstPend.h"

#include "framework/core/Excecao.h"
#include "framework/forms/Ajuda.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/RelatorioJasper.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"
#include "shell/DespachoRotinas.h"

#include <QCheckBox>
#include "stock/pending/GradePendente.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton *BotaoPend(QWidget *pai, const char *nome, const QString &texto)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(texto);
    return b;
}

// Index of the "Qtde" column. It must match both the header labels set in the constructor and the
// order of the texts built in tbNovaClick; it decides which cells can be edited and which are read
// back.
constexpr int kColunaQtde = 5;

} // namespace

TFormManEstPend::TFormManEstPend(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormManEstPend"));
    setWindowTitle(QStringLiteral("Manutenção de estoque pendente"));
    auto *v = new QVBoxLayout(corpo());
    auto *titulo = new QLabel(kTituloManEstPend, this);
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    v->addWidget(titulo);
    auto *barra = new QHBoxLayout;
    tbNova = BotaoPend(this, "tbNova", QStringLiteral("&Nova"));
    tbGravar = BotaoPend(this, "tbGravar", QStringLiteral("&Gravar"));
    tbImprimir = BotaoPend(this, "tbImprimir", QStringLiteral("&Imprimir"));
    tbAjuda = BotaoPend(this, "tbAjuda", QStringLiteral("A&juda"));
    tbSair = BotaoPend(this, "tbSair", QStringLiteral("&Sair"));
    for (QToolButton *b : {tbNova, tbGravar, tbImprimir, tbAjuda, tbSair}) barra->addWidget(b);
    barra->addStretch();
    v->addLayout(barra);
    auto *filtros = new QGroupBox(QStringLiteral("Filtros"), this);
    filtros->setObjectName(QStringLiteral("GroupFiltros"));
    auto *g = new QGridLayout(filtros);
    // Next free grid row. campo advances it by one per filter, so after the seven filters it is 7,
    // the row that takes the check boxes and the order combo.
    int l = 0;
    // each filter: code, list button (a blank in the code opens it too) and description
    auto campo = [&](const char *nome, const QString &rotulo, const QString &descrever, const QString &listar) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(nome));
        // The button's name comes from the field's, with the first four letters replaced:
        // "EditForn" gives "bbForn", and the description becomes "EditFornDes". A name passed to
        // campo must therefore start with a four-letter prefix.
        auto *botao = BotaoPend(this, (QByteArray("bb") + QByteArray(nome).mid(4)).constData(), QStringLiteral("..."));
        auto *des = new QLineEdit(this);
        des->setObjectName(QString::fromLatin1(nome) + QStringLiteral("Des"));
        des->setReadOnly(true);
        // Keeps Tab moving between the codes without stopping at the descriptions.
        des->setFocusPolicy(Qt::NoFocus);
        g->addWidget(new QLabel(rotulo, this), l, 0);
        g->addWidget(e, l, 1);
        g->addWidget(botao, l, 2);
        g->addWidget(des, l, 3, 1, 4);
        ++l;
        // In the first query :0 is the code typed, in the second it is the text searched in the
        // description.
        VincularLookupCodigo(e, botao, descrever, listar, {des});
        // Kept in a list because these buttons have no member of their own, and ajustarEstado has
        // to disable them along with the fields.
        m_botoesFiltro << botao;
        return e;
    };
    EditForn = campo("EditForn", QStringLiteral("Fornecedor"), QStringLiteral("select pardes from forn join par on parcod = forparcod where forparcod = :0"),
                     QStringLiteral("select forparcod as Código, pardes as Descrição, parfan as Fantasia, parcnpjcpf as CNPJ from forn "
                                    "join par on parcod = forparcod where pardes like :0 order by pardes"));
    EditDep = campo("EditDep", QStringLiteral("Departamento"), QStringLiteral("select deppdes from depp where deppcod = :0"),
                    QStringLiteral("select deppcod as Código, deppdes as Descrição from depp where deppdes like :0 order by deppdes"));
    EditSec = campo("EditSec", QStringLiteral("Seção"), QStringLiteral("select secpdes from secp where secpcod = :0"),
                    QStringLiteral("select secpcod as Código, secpdes as Descrição, secpdeppcod as Departamento from secp where secpdes like :0 "
                                   "order by secpdes"));
    EditCat = campo("EditCat", QStringLiteral("Categoria"), QStringLiteral("select catdes from cat where catcod = :0"),
                    QStringLiteral("select catcod as Código, catdes as Descrição, catsecpcod as Seção from cat where catdes like :0 order by catdes"));
    EditSCat = campo("EditSCat", QStringLiteral("SubCategoria"), QStringLiteral("select scatdes from scat where scatcod = :0"),
                     QStringLiteral("select scatcod as Código, scatdes as Descrição, scatcatcod as Categoria from scat where scatdes like :0 "
                                    "order by scatdes"));
    EditMarca = campo("EditMarca", QStringLiteral("Marcas"), QStringLiteral("select marcasdes from marcas where marcascod = :0"),
                      QStringLiteral("select marcascod as Código, marcasdes as Descrição from marcas where cast(marcasdes as varchar(254)) like :0 "
                                     "order by marcasdes"));
    EditFam = campo("EditFam", QStringLiteral("Família"), QStringLiteral("select famdes from fam where famcod = :0"),
                    QStringLiteral("select famcod as Código, famdes as Descrição from fam where famdes like :0 order by famdes"));
    cbDispVenda = new QCheckBox(QStringLiteral("Somente os disponíveis para venda."), this);
    cbOrdem = new QComboBox(this);
    cbOrdem->addItems({QStringLiteral("Codigo "), QStringLiteral("Descrição"), QStringLiteral("Referência"), QStringLiteral("Estoque")});
    cbCrescente = new QCheckBox(QStringLiteral("Crescente"), this);
    g->addWidget(cbDispVenda, l, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Ordem"), this), l, 4);
    g->addWidget(cbOrdem, l, 5);
    g->addWidget(cbCrescente, l, 6);
    v->addWidget(filtros);
    auto *destino = new QGroupBox(QStringLiteral("Estoque"), this);
    auto *vd = new QVBoxLayout(destino);
    rbLiberar = new QRadioButton(QStringLiteral("Liberar para venda."), this);
    rbNotaAvaria = new QRadioButton(QStringLiteral("Gerar nota fiscal de avaria."), this);
    rbConverter = new QRadioButton(QStringLiteral("Converter o estoque para produto outlet."), this);
    rbDevolucao = new QRadioButton(QStringLiteral("Liberar o estoque e fazer nota de devolução para o cliente"), this);
    // Adding them to the layout makes the group box their parent, and radio buttons with the same
    // parent exclude one another. Since one is checked at the start, gravar finds exactly one
    // destination chosen.
    for (QRadioButton *r : {rbLiberar, rbNotaAvaria, rbConverter, rbDevolucao}) vd->addWidget(r);
    rbLiberar->setChecked(true);
    v->addWidget(destino);
    Grade = new QTableWidget(0, 7, this);
    Grade->setObjectName(QStringLiteral("Grade"));
    Grade->setHorizontalHeaderLabels({QStringLiteral("Cod"), QStringLiteral("Produto"), QStringLiteral("Embalagem"), QStringLiteral("Referência"),
                                      QStringLiteral("Cod.Barras"), QStringLiteral("Qtde"), QStringLiteral("Qtde Pend.")});
    Grade->verticalHeader()->hide();
    v->addWidget(Grade);
    connect(tbNova, &QToolButton::clicked, this, [this] { tbNovaClick(); });
    connect(tbGravar, &QToolButton::clicked, this, [this] { tbGravarClick(); });
    connect(tbImprimir, &QToolButton::clicked, this, [this] { tbImprimirClick(); });
    // The same topic number that topicoAjudaJanela() returns; both must change together.
    connect(tbAjuda, &QToolButton::clicked, this, [this] { AbrirTopicoAjuda(108); });
    connect(tbSair, &QToolButton::clicked, this, [this] { close(); });
    protegerAcao(tbNova, TDireito::Incluir);
    protegerAcao(tbGravar, TDireito::Incluir);
    declararSemGravacao(tbImprimir);
    declararSemGravacao(tbAjuda);
    // Starts in the filter state, with saving disabled and the grid read-only. It runs last
    // because it touches the widgets created above.
    ajustarEstado(false);
}

// The values fill TFiltroPendente by position, so their order must follow its fields: supplier,
// department, section, category, subcategory, brand, family. An empty field gives 0, the same as
// the struct's default.
TFiltroPendente TFormManEstPend::filtro() const
{
    return {EditForn->text().toInt(), EditDep->text().toInt(),  EditSec->text().toInt(), EditCat->text().toInt(),
            EditSCat->text().toInt(), EditMarca->text().toInt(), EditFam->text().toInt()};
}

// The filters are locked while quantities are typed, so they keep describing the rows in the grid.
// tbSair is locked too, which leaves saving, Esc or closing the window as the ways out, the last
// two with a question. tbAjuda and the destinations stay available.
void TFormManEstPend::ajustarEstado(bool digitando)
{
    m_digitando = digitando;
    for (QWidget *w : QList<QWidget *>{tbNova, tbImprimir, tbSair, EditForn, EditDep, EditSec, EditCat, EditSCat, EditMarca, EditFam, cbDispVenda,
                                       cbOrdem, cbCrescente})
        w->setEnabled(!digitando);
    for (QToolButton *b : m_botoesFiltro) b->setEnabled(!digitando);
    tbGravar->setEnabled(digitando);
    Grade->setEditTriggers(digitando ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
}

// Loads the rows for the current filters and enters the typing state, even when the list comes
// back empty.
void TFormManEstPend::tbNovaClick()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    m_linhas = ListarPendentes(EmpresaAtual, filtro());
    Grade->setRowCount(static_cast<int>(m_linhas.size()));
    for (int r = 0; r < m_linhas.size(); ++r) {
        const TPendente &p = m_linhas[r];
        // One text per column, in header order. The quantity starts at 0, so a row the user leaves
        // untouched asks for nothing, since LiberarPendentes takes the rows above 0.
        const QStringList t{QString::number(p.produto), p.descricao, p.embalagemDes, p.referencia, p.codigoBarras, QStringLiteral("0"),
                            p.pendente.paraTexto().replace(u'.', u',')};
        for (int c = 0; c < t.size(); ++c) {
            auto *item = new QTableWidgetItem(t[c]);
            // Every column but the quantity is read-only, because the edit triggers set by
            // ajustarEstado apply to the whole grid.
            if (c != kColunaQtde) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            Grade->setItem(r, c, item);
        }
    }
    ajustarEstado(true);
    if (!m_linhas.isEmpty()) Grade->setCurrentCell(0, kColunaQtde);
}

// Copies the typed quantities into m_linhas and checks each one, stopping at the first refusal
// with the cursor on that cell. Rows before it already hold their new quantity, which does no harm
// because the next attempt reads them all again.
bool TFormManEstPend::lerQuantidades()
{
    // Moving the focus to the grid closes the cell editor and commits its text; without it the
    // loop would read the former value of that cell.
    if (EditandoGradePend(Grade)) Grade->setFocus();   // the cell being typed is stored
    for (int r = 0; r < m_linhas.size(); ++r) {
        m_linhas[r].qtde = TextoParaValor(Grade->item(r, kColunaQtde)->text());
        // The quantity is in packagings and the pending stock in base units. With 24 units pending
        // and packs of 12, asking for 2 is within the limit, while 3 would need 36 and is refused.
        const QString recusa = VerificarQtdePendente(m_linhas[r]);
        if (!recusa.isEmpty()) {
            MostrarMensagem(recusa, tmAdvertencia);
            Grade->setCurrentCell(r, kColunaQtde);
            return false;
        }
    }
    return true;
}

// Answers true only when the entry was concluded. On a refused quantity, a "no" or a failed
// release it answers false and leaves the grid and the typing state as they were; closeEvent
// relies on this to keep the window open.
bool TFormManEstPend::gravar()
{
    if (!lerQuantidades()) return false;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja gravar este lançamento?"), tmConfirmacao) != mrYes) return false;
    // Only these two destinations release stock here. For the damage invoice and the customer
    // return this step is skipped, and the typed quantities are dropped when the list is cleared
    // below.
    if (rbLiberar->isChecked() || rbConverter->isChecked()) {
        try {
            LiberarPendentes(EmpresaAtual, m_linhas, this);
        } catch (const Excecao &e) {
            MostrarMensagem(e.mensagem(), tmAdvertencia);
            return false;
        }
        MostrarMensagem(QStringLiteral("Produtos liberados com sucesso!"), tmInformacao);
    }
    // The state is reset before another routine opens, so this window is already back at its
    // filters and closing it asks nothing.
    ajustarEstado(false);
    Grade->setRowCount(0);
    m_linhas.clear();
    if (rbNotaAvaria->isChecked() || rbDevolucao->isChecked())
        AbrirRotinaPorChave(QStringLiteral("formoutrasnfes"));
    else if (rbConverter->isChecked())
        AbrirRotinaPorChave(QStringLiteral("formproconvert"));
    return true;
}

void TFormManEstPend::tbGravarClick()
{
    // Repeated here because the slot is public and can be called without the button.
    if (!exigirDireito(TDireito::Incluir)) return;
    if (m_digitando) gravar();
}

void TFormManEstPend::tbImprimirClick()
{
    // Printing reads the filter fields and not the grid; the button is disabled while quantities
    // are being typed.
    const TFiltroPendente f = filtro();
    TRelatorioVisualizador r(QStringLiteral("zb_relacao_estoque_pendente"));
    r.AdicionarParametroInteiro(QStringLiteral("P_EMP"), EmpresaAtual);
    // Parameter names paired with the same values tbNovaClick would filter by. A new field in
    // TFiltroPendente needs its own pair here to reach the report.
    for (const auto &[nome, valor] : {std::pair{"P_FORN", f.fornecedor}, std::pair{"P_DEPP", f.departamento}, std::pair{"P_SECP", f.secao},
                                      std::pair{"P_CAT", f.categoria}, std::pair{"P_SCAT", f.subcategoria}, std::pair{"P_MARCA", f.marca},
                                      std::pair{"P_FAM", f.familia}})
        r.AdicionarParametroInteiro(QString::fromLatin1(nome), valor);
    r.AdicionarParametro(QStringLiteral("P_DISPVENDA"), cbDispVenda->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    try {
        r.Visualizar(frVisualizar);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

// While typing, Esc means giving up the entry; in the filter state the key goes on to the base
// class.
void TFormManEstPend::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    if (tecla == Qt::Key_Escape && m_digitando) {
        // tecla is a reference, so zeroing it marks the key as used for the caller too.
        tecla = 0;
        // With a cell still being edited, Esc does not raise the question about giving up the
        // whole entry.
        if (EditandoGradePend(Grade)) return;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) {
            Grade->setRowCount(0);
            m_linhas.clear();
            ajustarEstado(false);
        }
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}

// Asks only while quantities are being typed. "No" closes and drops them, and "Cancel" keeps the
// window open. "Yes" runs gravar, which asks its own confirmation, so a "no" there also keeps the
// window open.
void TFormManEstPend::closeEvent(QCloseEvent *evento)
{
    if (m_digitando) {
        const int r = MostrarMensagem(QStringLiteral("Deseja salvar alterações antes de sair?"), tmGravacao);
        if (r == mrCancel || (r == mrYes && !gravar())) {
            evento->ignore();
            return;
        }
    }
    TFormBase::closeEvent(evento);
}
