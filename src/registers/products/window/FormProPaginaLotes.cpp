// The "Lotes" and "Extrato movimentação" tabs of the product window: the product's lots with
// their stock in the company and their movements (a lot opens in the lot register while no
// stock count is open), and the stock-movement statement frame.
#include "registers/products/window/FormPro.h"

#include "framework/core/Aplicacao.h"
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"
#include "framework/forms/Mensagem.h"
#include "framework/forms/PaginaRolavel.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/session/Sessao.h"
#include "registers/products/window/FormLote.h"
#include "registers/products/window/FrameFormProConsultaExtratoMovimentacao.h"
#include "registers/products/window/PintorNatureza.h"
#include "shell/GuardasMenuClassico.h"

#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

// Builds a master and a detail grid: moving in the lots reloads the movements below. Both data
// sets are created closed; abrirLotes opens the first, and its aposRolar callback opens the
// second.
void TFormPro::criarPaginaLotes()
{
    auto *pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("TabSheetLotes"));
    auto *l = new QVBoxLayout(pagina);
    // The company is tested in the join and not in the where, so a lot with no stock row in the
    // company is still listed, with an empty quantity.
    m_lotes = std::make_unique<TDataSet>(QStringLiteral(
        "select lotecod, lotedes, lotepartida, lotedtfab, lotedtvenc, estloteqtde from lote "
        "left join estlote on estlotelotecod = lotecod and estloteprocod = loteprocod and estloteempparcod = :0 "
        "where loteprocod = :1 order by lotecod"));
    m_dsLotes = std::make_unique<TFonteDados>(m_lotes.get());
    // The multiplier comes from the unit table uve under the alias estlotemvmult, the name by
    // which the grid column asks for it. Left joins keep movements that have no user or unit, and
    // the newest come first.
    m_movLotes = std::make_unique<TDataSet>(QStringLiteral(
        "select estlotemvcod, estlotemvcadhorario, estlotemvnatcod, estlotemvesp, uvemult as estlotemvmult, estlotemvqtde, estlotemvqtdelote, "
        "cast(left(estlotemvrotina, 254) as varchar(254)) as estlotemvrotina, cast(left(estlotemvhistorico, 254) as varchar(254)) as "
        "estlotemvhistorico, estlotemvdoccod, estlotemvcadusuparcod, pardes from estlotemv left join par on parcod = estlotemvcadusuparcod "
        "left join uve on uvecod = estlotemvuvecod "
        "where estlotemvempparcod = :0 and estlotemvprocod = :1 and estlotemvlotecod = :2 order by estlotemvcadhorario desc"));
    m_dsMovLotes = std::make_unique<TFonteDados>(m_movLotes.get());
    auto *grade = new QTableView(pagina);
    grade->setObjectName(QStringLiteral("DBGridLote"));
    grade->setMinimumHeight(100);
    auto *movimentos = new QTableView(pagina);
    movimentos->setObjectName(QStringLiteral("DBGridEstLoteMv"));
    movimentos->setMinimumHeight(100);
    m_controles.insert(grade->objectName(), grade);
    m_controles.insert(movimentos->objectName(), movimentos);
    // entries in green, the others in red
    new TPintorNatureza(movimentos, m_movLotes.get(), QStringLiteral("estlotemvnatcod"),
                        [](const QString &n) { return n == QLatin1String("E") ? QColor(Qt::darkGreen) : QColor(Qt::red); });
    l->addWidget(grade, 1);
    l->addWidget(new QLabel(QStringLiteral("Movimentação dos Lotes"), pagina));
    l->addWidget(movimentos, 1);
    // Runs when the lots' current row changes. It is set before abrirLotes first opens the data
    // set, so the callback is in place by then.
    m_lotes->aposRolar = [this](TDataSet &d) {
        try {
            m_movLotes->fechar();
            // The movements were closed just before, so a product without lots does not go on
            // showing those of the previous one.
            if (d.vazio()) return;
            // Bound by position: company, product and lot for :0, :1 and :2 of the movements
            // query.
            m_movLotes->definirParametros(QVariantList{EmpresaAtual, Edicao.produto.procod, d.campo(QStringLiteral("lotecod")).valor()});
            m_movLotes->abrir();
            auto *mv = qobject_cast<QTableView *>(controle(QStringLiteral("DBGridEstLoteMv")));
            // Bound once, after the first opening; later rows reuse the same model and columns.
            if (mv && !mv->model())
                VincularGrade(mv, m_dsMovLotes.get(),
                              {{"estlotemvcod", "Código"}, {"estlotemvcadhorario", "Dt. Lanc."}, {"estlotemvnatcod", "Natureza"},
                               {"estlotemvesp", "Espécie"}, {"estlotemvmult", "Mult"}, {"estlotemvqtde", "Qtde"}, {"estlotemvqtdelote", "Qtde. Lote"},
                               {"estlotemvrotina", "Rotina"}, {"estlotemvhistorico", "Histórico"}, {"estlotemvdoccod", "Documento"},
                               {"estlotemvcadusuparcod", "Usuário"}, {"pardes", ""}});
        } catch (const std::exception &e) {
            // Handled inside the callback, so a failure in the movements does not reach the code
            // that is moving through the lots.
            TFormBase::MostrarExcecao(this, e);
        }
    };
    // Serves both grids: a double click on a movement opens the lot it belongs to, which is the
    // current row of the lots, and not the movement itself.
    const auto abrirCorrente = [this] {
        ExecutarTratandoExcecao([this] {
            // Without an open data set and a current row there is no code to read, so the double
            // click does nothing.
            if (m_lotes->ativo() && !m_lotes->vazio()) abrirLote(m_lotes->campo(QStringLiteral("lotecod")).valor().toInt());
        });
    };
    connect(grade, &QTableView::doubleClicked, this, abrirCorrente);
    connect(movimentos, &QTableView::doubleClicked, this, abrirCorrente);
    PaginaLotes = AdicionarPaginaRolavel(PageControl, pagina, QStringLiteral("Lotes"));
}

// Reads the lots of the product being shown, again from the start at each call.
void TFormPro::abrirLotes()
{
    // Before the tab has been built there is no data set, and the call simply does nothing.
    if (!m_lotes) return;
    try {
        m_lotes->fechar();
        // Company first and product second, in the order of :0 and :1 in the lots query.
        m_lotes->definirParametros(QVariantList{EmpresaAtual, Edicao.produto.procod});
        m_lotes->abrir();
        auto *grade = qobject_cast<QTableView *>(controle(QStringLiteral("DBGridLote")));
        // Columns are bound on the first opening and kept after that.
        if (grade && !grade->model())
            VincularGrade(grade, m_dsLotes.get(),
                          {{"lotecod", "Código"}, {"lotedes", "Descrição"}, {"lotepartida", "Partida"}, {"lotedtfab", "Dt. Fab"},
                           {"lotedtvenc", "Dt. Venc"}, {"estloteqtde", "Qtde"}});
    } catch (const std::exception &e) {
        TFormBase::MostrarExcecao(this, e);
    }
}

// A lot opens in the lot register, never while a stock count of the company is open.
void TFormPro::abrirLote(int lotecod)
{
    if (ContagemEstoqueAberta(EmpresaAtual, true)) {
        MostrarMensagem(QStringLiteral("Não é possível alterar o Lote enquanto estiver aberto o processo de contagem de estoque."), tmInformacao);
        return;
    }
    // An existing lot window is reused; a new one is created just when FormLote is null.
    TFormLote *janela = FormLote ? FormLote : new TFormLote;
    janela->show();   // showing opens the window empty: the lot is read after
    janela->raise();
    janela->AbrirLote(lotecod);
}

// Creates the statement frame and makes it the whole content of its tab; no product is set and
// nothing is read here.
void TFormPro::criarPaginaExtrato()
{
    FrameExtrato = new TFrameFormProConsultaExtratoMovimentacao;
    PaginaExtrato = AdicionarPaginaRolavel(PageControl, FrameExtrato, QStringLiteral("Extrato movimentação"));
}
