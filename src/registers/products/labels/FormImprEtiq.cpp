/*
 * Gathers label requests on screen and hands them to TDMEtiqueta. A product goes through
 * BuscarProduto or PesquisarProdutos into the entry panel and from there, through IncluirItem,
 * into m_lista, which holds the layout and the rows; GridLista is only a drawing of that list,
 * remade by mostrarLista after a change. Printing takes the requests from m_lista and runs the
 * engine with a log that writes to MemoComandos. m_pesquisando marks an open search list, so that
 * the focus changes it causes neither start another search nor empty the panel.
 */
#include "registers/products/labels/FormImprEtiq.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/CompCtrl.h"
#include "framework/core/Aplicacao.h"
#include "framework/input/RotinaTecla.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/search/CriadorLookup.h"
#include "framework/session/Sessao.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QLineEdit *editImprEtiq(QWidget *pai, const char *nome, int largura, bool numeros)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    // A width of 0 or less leaves the size to the layout.
    if (largura > 0) e->setFixedWidth(largura);
    if (numeros) TCompCtrl::Create(e)->SomenteNumeros();
    return e;
}

// A description filled in by code only. Without focus it is skipped by Tab and by clicks, so the
// cursor goes from one typed entry straight to the next.
QLineEdit *descricaoImprEtiq(QWidget *pai, const char *nome)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

} // namespace

TFormImprEtiq::TFormImprEtiq(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormImprEtiq"));
    setWindowTitle(QStringLiteral("Impressão de Etiquetas Zebra"));
    auto *layout = new QVBoxLayout(corpo());
    auto *barra = new QToolBar(corpo());
    barra->setObjectName(QStringLiteral("ToolBar1"));
    tbImprimir = new QToolButton(barra);
    tbImprimir->setObjectName(QStringLiteral("tbImprimir"));
    tbImprimir->setText(QStringLiteral("&Imprimir"));
    barra->addWidget(tbImprimir);
    tbSair = new QToolButton(barra);
    tbSair->setObjectName(QStringLiteral("tbSair"));
    tbSair->setText(QStringLiteral("&Sair"));
    barra->addWidget(tbSair);
    layout->addWidget(barra);

    auto *titulo = new QLabel(QStringLiteral("IMPRESSÃO DE ETIQUETAS ZEBRA [v19.11.25.01]"), corpo());
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    titulo->setAlignment(Qt::AlignCenter);
    layout->addWidget(titulo);

    auto *linhaLayout = new QHBoxLayout;
    EditLayout = editImprEtiq(corpo(), "EditLayout", 80, true);
    EditLayoutDes = descricaoImprEtiq(corpo(), "EditLayoutDes");
    auto *bbLayout = new QToolButton(corpo());
    bbLayout->setObjectName(QStringLiteral("bbLayout"));
    bbLayout->setText(QStringLiteral("..."));
    // the logged company's layouts only (its code is a number of the session, not typed text)
    TCriadorLookup::Create(EditLayout, {EditLayoutDes}, bbLayout, [](QWidget *, int tipo, QString &sql) {
        // Read at each lookup, not when the form is built, so the filter follows the session's
        // current company.
        const QString empresa = QString::number(EmpresaAtual);
        // Two statements for the same field: with slDescricao the typed code is matched exactly
        // and gives the description; otherwise the list is searched by description, with :0 as the
        // like pattern.
        if (tipo == slDescricao) sql = QStringLiteral("select ledes from layetiq where leempparcod = ") + empresa + QStringLiteral(" and lecod =:0 ");
        else
            sql = QStringLiteral("select lecod as Codigo, ledes as Descrição from layetiq where leempparcod = ") + empresa +
                  QStringLiteral(" and ledes like :0 order by ledes");
    });
    EditIntervalo = editImprEtiq(corpo(), "EditIntervalo", 50, true);
    EditIntervalo->setText(QStringLiteral("1"));
    linhaLayout->addWidget(new QLabel(QStringLiteral("Layout Etiq."), corpo()));
    linhaLayout->addWidget(EditLayout);
    linhaLayout->addWidget(bbLayout);
    linhaLayout->addWidget(EditLayoutDes, 1);
    linhaLayout->addWidget(new QLabel(QStringLiteral("Intervalo"), corpo()));
    linhaLayout->addWidget(EditIntervalo);
    layout->addLayout(linhaLayout);

    auto *entrada = new QGroupBox(corpo());
    entrada->setObjectName(QStringLiteral("PanelProduto"));
    auto *le = new QHBoxLayout(entrada);
    // Not limited to digits here, because references and bar codes are typed in it too; the key
    // routine below applies the limit in "Pro." mode only.
    EditProduto = editImprEtiq(entrada, "EditProduto", 120, false);
    EditEmbalagem = editImprEtiq(entrada, "EditEmbalagem", 70, true);
    EditProDes = descricaoImprEtiq(entrada, "EditProDes");
    EditQtde = editImprEtiq(entrada, "EditQtde", 60, true);
    bbModo = new QToolButton(entrada);
    bbModo->setObjectName(QStringLiteral("bbModo"));
    bbModo->setText(QStringLiteral("C.B."));
    bbModo->setToolTip(QStringLiteral("Lista de produtos"));
    // The mode buttons take no focus, so a click on them does not end the editing of EditProduto
    // and does not run BuscarProduto with the mode that is about to change.
    bbModo->setFocusPolicy(Qt::NoFocus);
    bbProximoModo = new QToolButton(entrada);
    bbProximoModo->setObjectName(QStringLiteral("bbProximoModo"));
    bbProximoModo->setArrowType(Qt::RightArrow);
    bbProximoModo->setFocusPolicy(Qt::NoFocus);
    le->addWidget(bbModo);
    le->addWidget(bbProximoModo);
    le->addWidget(EditProduto);
    le->addWidget(new QLabel(QStringLiteral("Embalagem"), entrada));
    le->addWidget(EditEmbalagem);
    le->addWidget(EditProDes, 1);
    le->addWidget(new QLabel(QStringLiteral("Num. Cópias"), entrada));
    le->addWidget(EditQtde);
    layout->addWidget(entrada);

    layout->addWidget(new QLabel(QStringLiteral("Lista de produtos"), corpo()));
    GridLista = new QTableWidget(0, 5, corpo());
    GridLista->setObjectName(QStringLiteral("GridLista"));
    // The order of these titles is the order of the cells built in mostrarLista; a column added or
    // moved must change in both.
    GridLista->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Cód. Barras"), QStringLiteral("Refenrência"),
                                          QStringLiteral("Descrição"), QStringLiteral("Quantidade")});
    // Column 3 is the description, the one that takes the spare width.
    GridLista->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    GridLista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridLista->setSelectionBehavior(QAbstractItemView::SelectRows);
    layout->addWidget(GridLista, 2);
    layout->addWidget(new QLabel(QStringLiteral("Comandos da impressora"), corpo()));
    MemoComandos = new QPlainTextEdit(corpo());
    MemoComandos->setObjectName(QStringLiteral("MemoComandos"));
    MemoComandos->setReadOnly(true);
    layout->addWidget(MemoComandos, 1);

    connect(EditLayout, &QLineEdit::editingFinished, this, [this] { definirLayout(); });
    // a layout chosen from its list ("..." or the space key) is set without typing: taken at once
    connect(EditLayout, &QLineEdit::textChanged, this, [this](const QString &texto) {
        // Qt marks the field as modified when the user types and clears the mark when code sets
        // the text. Typing therefore waits for editingFinished, while a code put in by the list
        // passes here immediately. An emptied field is left to editingFinished.
        if (!EditLayout->isModified() && !texto.trimmed().isEmpty()) definirLayout();
    });
    connect(EditProduto, &QLineEdit::editingFinished, this, [this] { BuscarProduto(); });
    connect(bbProximoModo, &QToolButton::clicked, this, [this] { ProximoModoBusca(); });
    connect(bbModo, &QToolButton::clicked, this, [this] { PesquisarProdutos(); });
    // digits only in "Pro."; a space opens the general search
    InstalarRotinaTecla(EditProduto, [this](QChar &t) {
        if (t == u' ') {
            t = QChar();
            // Queued, so that the list opens after the key has been dealt with and not from inside
            // its handler.
            QMetaObject::invokeMethod(this, [this] { PesquisarProdutos(); }, Qt::QueuedConnection);
        } else if (m_modo == ModoBusca::Produto && !t.isDigit() && t != u'\b' && t != u'\r') {
            t = QChar();
        }
    });
    // entering the panel starts the copies at 1; leaving it for another control of this window
    // (not for a list or message it opened) empties the product, packaging and description
    connect(qApp, &QApplication::focusChanged, this, [this, entrada](QWidget *antigo, QWidget *novo) {
        // Only crossing the panel's border matters: moving between two of its entries changes
        // nothing. A null widget, as when the application loses the focus, counts as outside, but
        // it empties nothing, because the new control must belong to this same window.
        const bool estava = antigo && entrada->isAncestorOf(antigo);
        const bool esta = novo && entrada->isAncestorOf(novo);
        if (esta && !estava) EditQtde->setText(QStringLiteral("1"));
        else if (estava && !esta && novo && novo->window() == window() && !m_pesquisando)
            for (QLineEdit *e : {EditProduto, EditEmbalagem, EditProDes}) e->clear();
    });
    connect(EditQtde, &QLineEdit::returnPressed, this, [this] { IncluirItem(); });
    connect(GridLista, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) { ExcluirLinha(linha); });
    connect(tbImprimir, &QToolButton::clicked, this, [this] { tbImprimirClick(); });
    connect(tbSair, &QToolButton::clicked, this, &QWidget::close);
}

void TFormImprEtiq::definirLayout()
{
    // the rows already listed keep their colour
    try {
        // An empty field reaches the list as layout 0. A refusal is shown as a warning and the
        // typed code stays in the field.
        m_lista.DefinirLayout(EditLayout->text().trimmed().toInt(), EmpresaAtual);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

void TFormImprEtiq::ProximoModoBusca()
{
    // The cycle is bar code, product, reference and back to bar code. Only the mode and the
    // button's caption change; a code already typed is searched by the new mode the next time its
    // editing ends.
    m_modo = m_modo == ModoBusca::CodigoBarras ? ModoBusca::Produto : m_modo == ModoBusca::Produto ? ModoBusca::Referencia : ModoBusca::CodigoBarras;
    bbModo->setText(m_modo == ModoBusca::CodigoBarras ? QStringLiteral("C.B.") : m_modo == ModoBusca::Produto ? QStringLiteral("Pro.")
                                                                                                              : QStringLiteral("Ref."));
}

void TFormImprEtiq::PesquisarProdutos()
{
    // Opening the list takes the focus from EditProduto, which ends its editing and calls
    // BuscarProduto. The flag makes that call return at once, and it also stops a second list from
    // opening over the first.
    if (m_pesquisando) return;
    m_pesquisando = true;
    ExecutarTratandoExcecao([this] {
        // The search supplies :0, the typed text, and the extra values follow from :1, here the
        // company. "order by 3" sorts by the joined description, the same expression the like
        // filters. The exists test asks for a stock row of the company without repeating a
        // packaging for each such row. Packagings are listed here whether or not they are for
        // sale.
        PesquisarCodigo(nullptr, {EditProduto, EditEmbalagem}, {EditProDes},
                        QStringLiteral("select procod as Produto, uvecod as Embalagem, Cast(prodes||' '||uvedes as varchar(254)) as Descrição, "
                                       "uvedes as \"Desc. Embalagem\", uvecodbar as \"Cód. Barras\", proref as Referência, uveun as Unidade, "
                                       "uvemult as Múltiplo from pro join marcas on marcascod = promarcascod join uve on uveprocod = procod "
                                       "where Cast(prodes||' '||uvedes as varchar(254)) like :0 "
                                       "and exists (select 1 from est where estprocod = procod and estempparcod = :1) order by 3"),
                        false, true, true, {EmpresaAtual});
    });
    m_pesquisando = false;
}

void TFormImprEtiq::BuscarProduto()
{
    if (m_pesquisando) return;   // a search list is open
    const QString codigo = EditProduto->text().trimmed();
    if (codigo.isEmpty()) {
        // Without a product, the packaging must go too: a filled packaging tells the next call
        // that the code is already a product code.
        EditEmbalagem->clear();
        EditProDes->clear();
        return;
    }
    if (!EditEmbalagem->text().trimmed().isEmpty()) {
        // a packaging chosen in a list: its description, when it is for sale
        const QVariantList r = SelecionarValor(QStringLiteral("select prodes || ' ' || uvedes from pro join uve on uveprocod = procod "
                                                              "and uvedispven = 'S' where procod = :0 and uvecod = :1"),
                                               {codigo.toInt(), EditEmbalagem->text().trimmed().toInt()})
                                   .toList();
        // With no row, as for a packaging not for sale, the description already on screen stays.
        if (!r.isEmpty()) EditProDes->setText(ValorTexto(r.value(0)));
        return;
    }
    // the first product for sale in the company with a packaging for sale matching the mode
    QString condicao;
    QVariant valor = codigo;
    // The condition comes from this fixed set and the typed code travels only as parameter :1. The
    // product code is compared as a number, so its text is converted; bar code and reference are
    // compared as text.
    switch (m_modo) {
    case ModoBusca::Produto:
        condicao = QStringLiteral("procod = :1");
        valor = codigo.toInt();
        break;
    case ModoBusca::Referencia: condicao = QStringLiteral("proref = :1"); break;
    case ModoBusca::CodigoBarras: condicao = QStringLiteral("uvecodbar = :1"); break;
    }
    // When several products match, the lowest code wins: a reference shared by products 12 and 40
    // gives 12. The grouping brings the product's packagings down to one row.
    const QVariantList achado =
        SelecionarValor(QStringLiteral("select procod, prodes, count(distinct uvecod) from pro "
                                       "join est on estprocod = procod and estempparcod = :0 and estdispven = 'S' "
                                       "join uve on uveprocod = procod and uvedispven = 'S' where ") +
                            condicao + QStringLiteral(" group by procod, prodes order by procod limit 1"),
                        {EmpresaAtual, valor})
            .toList();
    // No row gives an empty list. The code that was not found is cleared before the general search
    // opens, so it does not stay in the field if the user closes the list without choosing.
    if (achado.isEmpty() || ValorInteiro(achado.value(0)) <= 0) {
        EditProduto->clear();
        PesquisarProdutos();
        return;
    }
    const int procod = ValorInteiro(achado.value(0));
    // From here on the field holds the product code, even if a bar code or a reference was typed.
    // Setting the text by code does not emit editingFinished, so this method is not entered again.
    EditProduto->setText(QString::number(procod));
    EditProDes->setText(ValorTexto(achado.value(1)));
    // In bar code mode the code also picks the packaging. If product 15 has packagings 1 and 2 for
    // sale and the code belongs to 2, one row comes back and 2 is filled in. Searched as product
    // 15, both rows come back and the list opens.
    const QString filtroEmbalagem = m_modo == ModoBusca::CodigoBarras ? QStringLiteral(" and uvecodbar = :1") : QString();
    // The values must match the placeholders in the text: :1 exists only in bar code mode.
    auto q = AbrirConsulta(QStringLiteral("select uvecod, prodes || ' ' || uvedes as descricao from pro "
                                          "join uve on uveprocod = procod and uvedispven = 'S' where procod = :0") +
                               filtroEmbalagem + QStringLiteral(" order by uvecod"),
                           m_modo == ModoBusca::CodigoBarras ? QVariantList{procod, codigo} : QVariantList{procod});
    if (q->quantidadeLinhas() == 1) {
        EditEmbalagem->setText(q->texto(QStringLiteral("uvecod")));
        EditProDes->setText(q->texto(QStringLiteral("descricao")));
        return;
    }
    // several packagings for sale: their list
    m_pesquisando = true;
    ExecutarTratandoExcecao([&] {
        // Here :1 is the product found above and :2 the company, so the list shows this product's
        // packagings only.
        PesquisarCodigo(nullptr, {EditProduto, EditEmbalagem}, {EditProDes},
                        QStringLiteral("select procod as Código, uvecod as Embalagem, prodes as Descrição, uvedes as \"Desc. Embalagem\", "
                                       "proref as Referência, uvecodbar as \"Cód. Barras\" from pro "
                                       "join uve on uveprocod = procod and uvedispven = 'S' where prodes like :0 and procod = :1 "
                                       "and exists (select 1 from est where estprocod = procod and estempparcod = :2) order by prodes"),
                        false, true, true, {procod, EmpresaAtual});
    });
    m_pesquisando = false;
}

void TFormImprEtiq::IncluirItem()
{
    try {
        // The three texts go in as typed and the list does the checking. A refusal leaves the
        // entries as they are, so the user can correct them.
        m_lista.IncluirItem(EditProduto->text(), EditEmbalagem->text(), EditQtde->text());
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        // The focus is chosen by the message's exact text, so this literal has to change together
        // with the one the list raises.
        if (e.mensagem() == QStringLiteral("Informe uma quantidade válida.")) EditQtde->setFocus();
        return;
    }
    mostrarLista();
    // Ready for the next product: copies back to 1 and the cursor on the code, so that a series
    // can be entered from the keyboard alone.
    for (QLineEdit *e : {EditProduto, EditEmbalagem, EditProDes}) e->clear();
    EditQtde->setText(QStringLiteral("1"));
    EditProduto->setFocus();
}

void TFormImprEtiq::ExcluirLinha(int linha)
{
    // The row comes from the grid but indexes m_lista, which works because mostrarLista draws row
    // i from line i. A row outside the list is ignored.
    if (linha < 0 || linha >= m_lista.linhas().size()) return;
    if (MostrarMensagem(QStringLiteral("Deseja excluir esse registro?"), tmConfirmacao) != mrYes) return;
    m_lista.Excluir(linha);
    mostrarLista();
}

void TFormImprEtiq::mostrarLista()
{
    const QList<LinhaImpressaoEtiqueta> &linhas = m_lista.linhas();
    // Shrinking the row count drops the surplus rows; in the rows that remain, setItem takes
    // ownership of the new item and deletes the one it replaces.
    GridLista->setRowCount(int(linhas.size()));
    for (int i = 0; i < linhas.size(); ++i) {
        const LinhaImpressaoEtiqueta &l = linhas[i];
        const QStringList celulas = {QString::number(l.procod), l.uvecodbar, l.proref, l.prodes, QString::number(l.qtde)};
        for (int c = 0; c < celulas.size(); ++c) {
            auto *item = new QTableWidgetItem(celulas[c]);
            // Green for a line marked presente, red for the others.
            item->setForeground(l.presente ? QColor(Qt::darkGreen) : QColor(Qt::red));
            GridLista->setItem(i, c, item);
        }
    }
}

void TFormImprEtiq::tbImprimirClick()
{
    QList<TZebraItem> pedidos;
    try {
        // The requests are taken before anything else happens, so a list that cannot be printed
        // leaves the last job's commands on screen. The focus then goes to the layout when none is
        // set, otherwise to the product.
        pedidos = m_lista.Pedidos();
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmInformacao);
        (m_lista.layout() <= 0 ? EditLayout : EditProduto)->setFocus();
        return;
    }
    // Emptied per job. If the engine raises halfway, the lines it had already logged stay above
    // the error message. The list itself is not emptied here, so the same labels can be sent
    // again.
    MemoComandos->clear();
    try {
        TDMEtiqueta dm;
        dm.ImprimirEtiquetas(m_lista.layout(), pedidos, TListaImpressaoEtiqueta::IntervaloMs(EditIntervalo->text()),
                             [this](const QString &linha) { MemoComandos->appendPlainText(linha); });
    } catch (const std::exception &e) {
        TFormBase::MostrarExcecao(this, e);
    }
}
