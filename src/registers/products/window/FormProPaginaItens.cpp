// The tabs of the rows that hang off the product: the basket's items, the breakdown and the
// stock conversion (typed in panels above their grids, written with the product), and the
// lot statement of the product's invoice items.
#include "registers/products/window/FormPro.h"
#include "registers/products/window/FrameConsultaProdutos.h"

#include "framework/core/Aplicacao.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/AberturaJanelas.h"
#include "framework/forms/Mensagem.h"
#include "framework/forms/PaginaRolavel.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/input/CompCtrl.h"
#include "framework/input/RotinaTecla.h"
#include "framework/input/TratamentoTeclas.h"
#include "framework/search/CriadorLookup.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"
#include "registers/products/records/ExtratoLote.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

// Prepares the basket grid without reading anything: the query has no product yet. mostrarItens
// binds the code, opens the data set and gives the grid its columns.
void TFormPro::criarPaginaCesta()
{
    auto *pagina = new QWidget;
    auto *l = new QVBoxLayout(pagina);
    auto *grade = new QTableView(pagina);
    grade->setObjectName(QStringLiteral("DBGridItens"));
    m_controles.insert(grade->objectName(), grade);
    l->addWidget(grade, 1);
    // The inner join brings the description, so an item whose code is not in pro does not appear.
    // Parameter :0 is the code of the basket product.
    m_itensCesta = std::make_unique<TDataSet>(QStringLiteral(
        "select cbicbprocod, cbiitemprocod, prodes, cbiqtde from cbi join pro on procod = cbiitemprocod where cbicbprocod = :0 "
        "order by cbiitemprocod"));
    m_dsItensCesta = std::make_unique<TFonteDados>(m_itensCesta.get());
    PaginaCesta = AdicionarPaginaRolavel(PageControl, pagina, QStringLiteral("Itens da Cesta Básica"));
}

namespace {

// A panel of one code with its description and one value, above its grid.
struct PainelItemProduto {
    // Plain pointers to widgets owned by their page. The struct is passed by value and may go out
    // of scope once the signals are connected.
    QLineEdit *item, *descricao, *valor;
};

QTableWidget *novaGradeItens(QWidget *pai, const char *nome, const QStringList &titulos)
{
    auto *g = new QTableWidget(pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setColumnCount(int(titulos.size()));
    g->setHorizontalHeaderLabels(titulos);
    return g;
}

} // namespace

// Both tabs have the same shape, so one lambda builds them and a second one connects the handling
// of existing rows; they differ in names, queries and the Edicao methods called.
void TFormPro::criarPaginasDesagregacaoConversao()
{
    // The grid and the page come in as references to pointers: the lambda fills in the window's
    // own members, such as GridProCorte and PaginaDesagregacao, which mostrarItens relies on
    // later.
    const auto pagina = [this](const char *titulo, const char *item, const char *botao, const char *descricao, const char *valor,
                               const char *rotuloValor, const QString &sqlDescricao, const QString &sqlLista, QTableWidget *&grade,
                               const char *nomeGrade, const QStringList &titulos, QWidget *&destino) {
        auto *p = new QWidget;
        auto *l = new QVBoxLayout(p);
        auto *painel = new QGridLayout;
        QLineEdit *codigo = novoCodigo(p, QString::fromUtf8(item), QString::fromUtf8(botao), QString::fromUtf8(descricao), sqlDescricao, sqlLista);
        // Nine digits at most, so the largest code, 999999999, still fits the int that toInt()
        // returns.
        codigo->setMaxLength(9);
        QLineEdit *v = novoEdit(p, QString::fromLatin1(valor), 12);
        m_somenteEdicao << v;
        TCompCtrl::Create(v)->SomenteValorDecimal();
        painel->addWidget(new QLabel(QStringLiteral("Item"), p), 0, 0);
        painel->addWidget(codigo, 0, 1);
        painel->addWidget(controle(QString::fromLatin1(botao)), 0, 2);
        painel->addWidget(controle(QString::fromUtf8(descricao)), 0, 3);
        painel->addWidget(new QLabel(QString::fromUtf8(rotuloValor), p), 0, 4);
        painel->addWidget(v, 0, 5);
        l->addLayout(painel);
        grade = novaGradeItens(p, nomeGrade, titulos);
        l->addWidget(grade, 1);
        destino = AdicionarPaginaRolavel(PageControl, p, QString::fromUtf8(titulo));
        return PainelItemProduto{codigo, edit(QString::fromUtf8(descricao)), v};
    };
    // This lookup matches the pattern against the product code, cast to text, and sorts by code.
    // The conversion one below matches the description and sorts by it.
    const PainelItemProduto corte =
        pagina("Desagregação", "EditCorteItem", "bbCorteItem", "EditCorteItemDes", "EditCortePerc", "Percentual",
               QStringLiteral("select prodes from pro where procod = :0"),
               QStringLiteral("select procod, prodes from pro where cast(procod as varchar(20)) like :0 order by procod"), GridProCorte,
               "DBGridProCorte", {"Item", "Descricao", "% Desagregação"}, PaginaDesagregacao);
    // the other products only: the product itself is bound after the code or pattern
    const PainelItemProduto conversao =
        pagina("Conversão de Estoque", "EditConvItem", "bbConvItem", "EditConvItemDes", "EditConvMult", "Multiplicador",
               QStringLiteral("select prodes from pro where procod = :0 and procod <> :1"),
               QStringLiteral("select procod, prodes from pro where prodes like :0 and procod <> :1 order by prodes"), GridProConversao,
               "DBGridProConversao", {"Item", "Descricao", "Mult."}, PaginaConversao);

    // Enter in the value edit records the row, as the item code has been typed by then. The key is
    // emptied first so that it is not handled again.
    DeclararEnterProprio(corte.valor);
    InstalarRotinaTecla(corte.valor, [this](QChar &t) {
        if (t != u'\r') return;
        t = QChar();
        IncluirDesagregacao();
    });
    DeclararEnterProprio(conversao.valor);
    InstalarRotinaTecla(conversao.valor, [this](QChar &t) {
        if (t != u'\r') return;
        t = QChar();
        IncluirConversao();
    });
    // an item that already has a row: alter, delete or cancel
    const auto registroExistente = [this](QLineEdit *item, QLineEdit *valor, bool desagregacao) {
        // Looks for the typed code in the list being edited and asks just when a row is found. The
        // bool chooses between the breakdown and the conversion.
        connect(item, &QLineEdit::editingFinished, this, [this, item, valor, desagregacao] {
            if (!Edicao.editando()) return;
            const int codigo = item->text().trimmed().toInt();
            // Doubles as the "found" flag: it stays empty when no row has the code, or when the
            // list itself is unset, and otherwise holds the value ready for the edit.
            QString atual;
            if (desagregacao && Edicao.produto.desagregacao)
                for (const auto &d : *Edicao.produto.desagregacao)
                    if (d.procorteitemprocod == codigo) atual = FormatarNumero(QStringLiteral("#0.####"), d.procortepercdesag);
            if (!desagregacao && Edicao.produto.conversao)
                for (const auto &c : *Edicao.produto.conversao)
                    if (c.proconvertmpprocod == codigo) atual = QString::number(c.proconvertmult);
            if (atual.isEmpty() || codigo <= 0) return;
            const QString r = PerguntarRegistroExistente();
            if (r == QLatin1String("mrAlterar")) {
                // Altering keeps the code in its edit and loads the present value. Nothing changes
                // in the list until Enter records it.
                valor->setText(atual);
                valor->setFocus();
                return;
            }
            if (r == QLatin1String("mrExcluir")) {
                if (desagregacao) Edicao.ExcluirDesagregacao(codigo);
                else Edicao.ExcluirConversao(codigo);
                mostrarItens();
            }
            // Reached after both delete and cancel, so either way the panel is left empty.
            item->clear();
            valor->clear();
        });
    };
    registroExistente(corte.item, corte.valor, true);
    registroExistente(conversao.item, conversao.valor, false);
    // A double click puts the code in the panel and moves the focus there. The question about the
    // existing row follows when editing of that field ends, as setText alone does not emit
    // editingFinished.
    for (QTableWidget *g : {GridProCorte, GridProConversao}) {
        QLineEdit *item = g == GridProCorte ? corte.item : conversao.item;
        connect(g, &QTableWidget::cellDoubleClicked, this, [this, g, item](int linha, int) {
            if (Edicao.editando() && g->item(linha, 0)) {
                item->setText(g->item(linha, 0)->text());
                item->setFocus();
            }
        });
    }
}

// Refreshes the three item tabs for the current product: breakdown and conversion from the lists
// in Edicao, the basket from the database.
void TFormPro::mostrarItens()
{
    const auto descricao = [](int procod) {
        return ValorTexto(SelecionarValor(QStringLiteral("select prodes from pro where procod = :0"), procod));
    };
    // An unset list is shown like an empty one, with no rows.
    const QList<ItemDesagregacao> corte = Edicao.produto.desagregacao.value_or(QList<ItemDesagregacao>());
    GridProCorte->setRowCount(int(corte.size()));
    for (int i = 0; i < corte.size(); ++i) {
        GridProCorte->setItem(i, 0, new QTableWidgetItem(QString::number(corte[i].procorteitemprocod)));
        GridProCorte->setItem(i, 1, new QTableWidgetItem(descricao(corte[i].procorteitemprocod)));
        // Two decimals for display, while altering loads up to four: 33.3333 shows as 33.33 here
        // but returns to the panel with all its decimals.
        GridProCorte->setItem(i, 2, new QTableWidgetItem(FormatarNumero(QStringLiteral("#,##0.00"), corte[i].procortepercdesag)));
    }
    const QList<ItemConversao> conversao = Edicao.produto.conversao.value_or(QList<ItemConversao>());
    GridProConversao->setRowCount(int(conversao.size()));
    for (int i = 0; i < conversao.size(); ++i) {
        GridProConversao->setItem(i, 0, new QTableWidgetItem(QString::number(conversao[i].proconvertmpprocod)));
        GridProConversao->setItem(i, 1, new QTableWidgetItem(descricao(conversao[i].proconvertmpprocod)));
        GridProConversao->setItem(i, 2, new QTableWidgetItem(QString::number(conversao[i].proconvertmult)));
    }
    // Supplies the :1 of the conversion lookup, which leaves the product itself out of its own
    // list. It is set on each refresh because the window can move to another product.
    if (auto *l = edit(QStringLiteral("EditConvItem"))->findChild<TCriadorLookup *>()) l->ParametrosAdicionais = {Edicao.produto.procod};
    try {
        // Closed before the new code is bound, then opened again, so the rows belong to the
        // current product.
        m_itensCesta->fechar();
        m_itensCesta->definirParametros(Edicao.produto.procod);
        m_itensCesta->abrir();
        auto *grade = qobject_cast<QTableView *>(controle(QStringLiteral("DBGridItens")));
        // The grid gets its model after the first successful opening; later calls find it in place
        // and just reuse it.
        if (grade && !grade->model())
            VincularGrade(grade, m_dsItensCesta.get(), {{"cbiitemprocod", "Código"}, {"prodes", "Produto"}, {"cbiqtde", "Qtde"}});
    } catch (const std::exception &e) {
        // Caught here so that a failed basket query is shown to the user while the two grids
        // above, already filled, stay as they are.
        TFormBase::MostrarExcecao(this, e);
    }
}

// Records the typed breakdown row through Edicao. The edits are cleared after that call, so a
// refused row keeps its text.
void TFormPro::IncluirDesagregacao()
{
    if (!Edicao.editando()) return;
    try {
        const QString perc = edit(QStringLiteral("EditCortePerc"))->text().trimmed();
        // A blank percentage is passed as 0, and so is a blank item code, since toInt() gives 0
        // for it.
        Edicao.GravarDesagregacao(edit(QStringLiteral("EditCorteItem"))->text().trimmed().toInt(),
                                  perc.isEmpty() ? Decimal(0) : TextoParaValor(perc));
        edit(QStringLiteral("EditCorteItem"))->clear();
        edit(QStringLiteral("EditCortePerc"))->clear();
        mostrarItens();
        edit(QStringLiteral("EditCorteItem"))->setFocus();
    } catch (const std::exception &e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

// Same steps as the breakdown, except that the multiplier is reduced to an int and an error tied
// to a field also moves the focus to it.
void TFormPro::IncluirConversao()
{
    if (!Edicao.editando()) return;
    try {
        const QString mult = edit(QStringLiteral("EditConvMult"))->text().trimmed();
        const Decimal m = mult.isEmpty() ? Decimal(0) : TextoParaValor(mult);
        // a multiplier is a whole number; anything else counts as none
        const int inteiro = m == Decimal(m.parteInteira()) ? int(m.parteInteira()) : 0;
        Edicao.GravarConversao(edit(QStringLiteral("EditConvItem"))->text().trimmed().toInt(), inteiro);
        edit(QStringLiteral("EditConvItem"))->clear();
        edit(QStringLiteral("EditConvMult"))->clear();
        mostrarItens();
        edit(QStringLiteral("EditConvItem"))->setFocus();
    } catch (const ExcecaoCampoProduto &e) {
        // Errors that name a field put the focus on it; other errors just show their text.
        focarCampo(e.campo());
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    } catch (const std::exception &e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TFormPro::criarPaginaExtratoLote()
{
    FrameExtratoLote = new TFrameExtratoLote;
    FrameExtratoLote->TituloDocumento = QStringLiteral("Nota Fiscal");
    PaginaExtratoLote = AdicionarPaginaRolavel(PageControl, FrameExtratoLote, QStringLiteral("Extrato movimentação de lote"));
}

// Hands out the frame's data set, so criarPaginaExtratoLote must have run before this is called.
TDataSet *TFormPro::QueryExtLote() const { return FrameExtratoLote->QueryExtLote(); }

void TFormPro::SelecionarExtratoLote()
{
    // The frame keeps its own copy of the product code, so it is set again before each selection;
    // otherwise the statement would still be that of the product shown earlier.
    FrameExtratoLote->CodigoProduto = Edicao.produto.procod;
    FrameExtratoLote->Selecionar();
}

void TFormPro::ImprimirExtratoLote()
{
    // Set here as well, because printing may be asked for without a selection having been made
    // first.
    FrameExtratoLote->CodigoProduto = Edicao.produto.procod;
    FrameExtratoLote->Imprimir();
}
