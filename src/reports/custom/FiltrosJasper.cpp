/*
 * Turns a report definition into live filter controls on a panel and reads them back as name and
 * value pairs. TCriadorFiltrosJasper first makes one filter object per item of a known class
 * (CriarFiltros), then has each build its controls through the shared TCriadorComponentes
 * (MontarComponentes), and later collects the values (ObterParametros). The filters keep plain
 * pointers to the definition's items, so CriarFiltros must run again whenever those items are
 * replaced. Controls are held by QPointer, so after the panel is cleared the filters give default
 * values and touch no freed control.
 */
#include "reports/custom/FiltrosJasper.h"

#include "framework/core/Excecao.h"
#include "framework/db/BancoDados.h"
#include "framework/input/CompCtrl.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/CriadorSQL.h"
#include "shell/ConsultaSomenteLeitura.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace {

// The panel has no layout, so position is absolute. show() is needed because a child added to a
// parent that is already visible stays hidden until it is shown.
template <class T>
T *Posicionar(T *w, const QString &nome, int esquerda, int topo)
{
    w->setObjectName(nome);
    w->move(esquerda, topo);
    w->show();
    return w;
}

// Changes only the Base role, the background of text entry, on a copy of the palette; the other
// colours stay as the style set them.
void Pintar(QWidget *w, const QColor &fundo)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, fundo);
    w->setPalette(p);
}

} // namespace

// ---- controls

QLabel *TCriadorComponentes::CriarLabel(const QString &nome, const QString &legenda, int topo, int esquerda)
{
    auto *l = Posicionar(new QLabel(legenda, m_pai), nome, esquerda, topo);
    l->adjustSize();
    return l;
}

// An informative field takes the tooltip background to tell it from one that can be typed in; the
// colour alone does not make it read-only, the caller does that.
QLineEdit *TCriadorComponentes::CriarEdit(const QString &nome, int esquerda, bool informativo, int largura, int topo)
{
    auto *e = Posicionar(new QLineEdit(m_pai), nome, esquerda, topo);
    e->resize(largura, e->sizeHint().height());
    Pintar(e, informativo ? e->palette().color(QPalette::ToolTipBase) : QColor(Qt::white));
    return e;
}

// Starts at today, so an untouched date filter still yields a date.
QDateEdit *TCriadorComponentes::CriarData(const QString &nome, int esquerda, int largura, int topo)
{
    auto *d = Posicionar(new QDateEdit(QDate::currentDate(), m_pai), nome, esquerda, topo);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    d->resize(largura, d->sizeHint().height());
    Pintar(d, Qt::white);
    return d;
}

QComboBox *TCriadorComponentes::CriarComboBox(const QString &nome, int esquerda, const QStringList &itens, int largura, int topo)
{
    auto *c = Posicionar(new QComboBox(m_pai), nome, esquerda, topo);
    c->setEditable(false);
    c->addItems(itens);
    // An empty list gives index -1, which TFCampoSelecao passes on as "-1".
    c->setCurrentIndex(itens.isEmpty() ? -1 : 0);
    c->resize(largura, c->sizeHint().height());
    return c;
}

// Button ids are the positions in itens, and the grid fills row by row: with 2 columns, item 3
// lands in row 1, column 1 and item 4 in row 2, column 0.
QGroupBox *TCriadorComponentes::CriarRadioGroup(const QString &nome, int esquerda, const QStringList &itens, const QString &legenda,
                                                int colunas, int altura, int largura, int topo)
{
    auto *g = Posicionar(new QGroupBox(legenda, m_pai), nome, esquerda, topo);
    auto *grade = new QGridLayout(g);
    grade->setContentsMargins(4, 2, 4, 2);
    auto *grupo = new QButtonGroup(g);
    // TFCampoRadio::ObterParametro finds the group by this name; change both together.
    grupo->setObjectName(QStringLiteral("grupo"));
    // At least one column, or the divisions by n below would fail.
    const int n = std::max(1, colunas);
    for (qsizetype i = 0; i < itens.size(); ++i) {
        auto *r = new QRadioButton(itens[i], g);
        grupo->addButton(r, int(i));
        grade->addWidget(r, int(i / n), int(i % n));
    }
    // The first option starts checked, so a group with options has a choice from the start.
    if (!itens.isEmpty()) grupo->button(0)->setChecked(true);
    g->setFixedSize(largura, altura);
    return g;
}

QPushButton *TCriadorComponentes::CriarBotao(const QString &nome, int esquerda, int topo)
{
    auto *b = Posicionar(new QPushButton(m_pai), nome, esquerda, topo);
    // The width counts in TFCampoBusca, which places the description field after the button.
    b->setFixedSize(24, 21);
    b->setIcon(b->style()->standardIcon(QStyle::SP_FileDialogContentsView));
    return b;
}

// ---- filters

int TFiltroJasper::inteiro(const QString &propriedade, int padrao) const
{
    bool ok = false;
    // The whole trimmed text must be a number: " 50 " gives 50, while "50px" gives padrao.
    const int v = m_item->ObterValor(propriedade).trimmed().toInt(&ok);
    return ok ? v : padrao;
}

// One entry per line. Empty lines at the end are dropped and inner ones kept, because the position
// of a line is the value sent: "A", "", "B", "" gives three entries with B at 2. An empty text
// gives an empty list.
QStringList TFiltroJasper::linhas(const QString &propriedade) const
{
    QString t = m_item->ObterValor(propriedade);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList l = t.split(u'\n');
    while (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
    return l;
}

// The label sits at PosY and the field 15 pixels below it, a spacing the date, combo and lookup
// filters share.
void TFCampoValor::CriarComponentes()
{
    const int x = inteiro(QStringLiteral("PosX")), y = inteiro(QStringLiteral("PosY"));
    label = m_criador->CriarLabel(QStringLiteral("Label") + nome(), m_item->ObterValor(QStringLiteral("Rotulo")), y, x);
    edit = m_criador->CriarEdit(QStringLiteral("Edit") + nome(), x, false, inteiro(QStringLiteral("Largura")), y + 15);
    TCompCtrl *c = TCompCtrl::Create(edit);
    // Only an exact "S" limits the typing to numbers; an empty value or "s" does not.
    if (m_item->ObterValor(QStringLiteral("SomenteNumero")) == QLatin1String("S")) c->SomenteNumeros();
}

int TFCampoValor::Altura() const { return (edit ? edit->height() : 0) + (label ? label->height() : 0) + 15; }

TFJParamValor TFCampoValor::ObterParametro() const { return {nome(), edit ? edit->text() : QString()}; }

void TFCampoData::CriarComponentes()
{
    const int x = inteiro(QStringLiteral("PosX")), y = inteiro(QStringLiteral("PosY"));
    label = m_criador->CriarLabel(QStringLiteral("Label") + nome(), m_item->ObterValor(QStringLiteral("Rotulo")), y, x);
    data = m_criador->CriarData(QStringLiteral("DTP") + nome(), x, 100, y + 15);
    TCompCtrl::Create(data);
}

TFJParamValor TFCampoData::ObterParametro() const
{
    // Shown day first but sent year first, so the parameter does not depend on the display format.
    return {nome(), data ? data->date().toString(QStringLiteral("yyyy-MM-dd")) : QString()};
}

void TFCampoSelecao::CriarComponentes()
{
    const int x = inteiro(QStringLiteral("PosX")), y = inteiro(QStringLiteral("PosY"));
    label = m_criador->CriarLabel(QStringLiteral("Label") + nome(), m_item->ObterValor(QStringLiteral("Rotulo")), y, x);
    combo = m_criador->CriarComboBox(QStringLiteral("ComboBox") + nome(), x, linhas(QStringLiteral("Itens")),
                                     inteiro(QStringLiteral("Largura")), y + 15);
    TCompCtrl::Create(combo);
}

// Sends the zero-based position, not the text; reordering the lines of Itens changes what a number
// means to the report.
TFJParamValor TFCampoSelecao::ObterParametro() const { return {nome(), QString::number(combo ? combo->currentIndex() : -1)}; }

// No separate label here: Rotulo is the caption of the group box. The default of inteiro covers an
// empty or bad text, and the tests below also turn zero or negative numbers into 1 column and
// height 20.
void TFCampoRadio::CriarComponentes()
{
    const int altura = inteiro(QStringLiteral("Altura"), 20), colunas = inteiro(QStringLiteral("QtdeColunas"), 1);
    radio = m_criador->CriarRadioGroup(QStringLiteral("Radio") + nome(), inteiro(QStringLiteral("PosX")), linhas(QStringLiteral("Itens")),
                                       m_item->ObterValor(QStringLiteral("Rotulo")), colunas > 0 ? colunas : 1,
                                       altura > 0 ? altura : 20, inteiro(QStringLiteral("Largura")), inteiro(QStringLiteral("PosY")));
}

TFJParamValor TFCampoRadio::ObterParametro() const
{
    auto *grupo = radio ? radio->findChild<QButtonGroup *>(QStringLiteral("grupo")) : nullptr;
    // checkedId() is -1 when nothing is checked, so a group without options sends "0".
    return {nome(), QString::number(grupo ? std::max(0, grupo->checkedId()) : 0)};
}

// Code, button and description stand in one row. With PosX 50 and Largura 50 the code starts at
// 50, the button at 50 + 50 + 2 = 102 and the description at 102 + 24 + 4 = 130.
void TFCampoBusca::CriarComponentes()
{
    const int x = inteiro(QStringLiteral("PosX")), y = inteiro(QStringLiteral("PosY")), largura = inteiro(QStringLiteral("Largura"));
    label = m_criador->CriarLabel(QStringLiteral("Label") + nome(), m_item->ObterValor(QStringLiteral("Rotulo")), y, x);
    codigo = m_criador->CriarEdit(QStringLiteral("EditCod") + nome(), x, false, largura, y + 15);
    botao = m_criador->CriarBotao(QStringLiteral("bb") + nome(), x + largura + 2, y + 15);
    botao->setFocusPolicy(Qt::NoFocus);
    descricao = m_criador->CriarEdit(QStringLiteral("EditDes") + nome(), x + largura + 2 + botao->width() + 4, true,
                                     inteiro(QStringLiteral("Largura2")), y + 15);
    descricao->setReadOnly(true);
    descricao->setFocusPolicy(Qt::NoFocus);
    if (!m_leitura) {
        // no read-only connection: the lookup stays closed rather than run on the program's
        codigo->setEnabled(false);
        botao->setEnabled(false);
        return;
    }
    lookup = TCriadorLookup::Create(codigo, {descricao}, botao, TCriadorSQL::CreateDeSQL(m_item->ObterValor(QStringLiteral("SQL"))).Provedor());
    // The connection is borrowed from TCriadorFiltrosJasper, which owns it for all lookups.
    lookup->Banco = m_leitura;
}

// Only the code is sent; the description is there for the user to read.
TFJParamValor TFCampoBusca::ObterParametro() const { return {nome(), codigo ? codigo->text() : QString()}; }

// ---- the builder

TCriadorFiltrosJasper::TCriadorFiltrosJasper(QWidget *dono, QWidget *pai) : m_criador(dono, pai) {}

TCriadorFiltrosJasper::~TCriadorFiltrosJasper()
{
    // the lookups point at the connection: their controls go first
    LimparComponentes();
    m_filtros.clear();
}

// Opened at the first lookup filter and then shared. A failure leaves its text in m_erroConexao,
// which also stops further attempts, so a preview rebuilt many times does not retry the connection
// each time. The caller gets nullptr then.
TBancoDados *TCriadorFiltrosJasper::conexaoLeitura()
{
    if (!m_leitura && m_erroConexao.isEmpty()) {
        try {
            m_leitura = AbrirConexaoSomenteLeitura();
        } catch (const std::exception &e) {
            m_erroConexao = QString::fromUtf8(e.what());
        }
    }
    return m_leitura.get();
}

// Replaces the filter objects but leaves the controls on the panel alone; MontarComponentes must
// follow to make them match.
void TCriadorFiltrosJasper::CriarFiltros(const TDadosRelatorioJasper &definicao)
{
    m_filtros.clear();
    for (size_t i = 0; i < definicao.Items.size(); ++i) {
        const TItemRelatorioJasper *item = definicao.Items[i].get();
        // ClasseItems runs parallel to Items. value() gives an empty string past its end, and such
        // an item, like one of another class, gets no filter.
        const QString classe = definicao.ClasseItems.value(qsizetype(i));
        if (classe == QLatin1String("TItemCampoValor")) m_filtros.push_back(std::make_unique<TFCampoValor>(item, &m_criador));
        else if (classe == QLatin1String("TItemCampoData")) m_filtros.push_back(std::make_unique<TFCampoData>(item, &m_criador));
        else if (classe == QLatin1String("TItemCampoSelecao")) m_filtros.push_back(std::make_unique<TFCampoSelecao>(item, &m_criador));
        else if (classe == QLatin1String("TItemCampoRadio")) m_filtros.push_back(std::make_unique<TFCampoRadio>(item, &m_criador));
        else if (classe == QLatin1String("TItemCampoBusca"))
            m_filtros.push_back(std::make_unique<TFCampoBusca>(item, &m_criador, conexaoLeitura()));
    }
}

void TCriadorFiltrosJasper::LimparComponentes()
{
    QWidget *pai = m_criador.pai();
    if (!pai) return;
    // Direct children only: deleting a group box frees its radio buttons too, and listing them
    // here would delete them twice.
    const QList<QWidget *> filhos = pai->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *w : filhos) delete w;
}

void TCriadorFiltrosJasper::MontarComponentes()
{
    LimparComponentes();
    for (const auto &f : m_filtros) f->CriarComponentes();
}

QList<TFJParamValor> TCriadorFiltrosJasper::ObterParametros() const
{
    QList<TFJParamValor> r;
    // The parameters come in filter order, which is the order of the items in the definition.
    for (const auto &f : m_filtros) r << f->ObterParametro();
    return r;
}
