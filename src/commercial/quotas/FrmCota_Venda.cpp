/*
 * Shows the quotas in an editable grid over the dataset Q and writes each row as soon as it is
 * posted. Carregar reopens Q for the seller in the filter, and the hooks set on Q in the
 * constructor check rights, lock the filter while a row is open and send the changes to the
 * database. The grid's code cells are described and searched by lookups that are rebuilt at each
 * opening of Q. FormKeyDown turns keys into new rows, deletions and cancellations, and FormClose
 * deals with a row still open.
 */
#include "commercial/quotas/FrmCota_Venda.h"

#include "commercial/quotas/CotaVenda.h"
#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/crud/TratamentoGravacao.h"
#include "framework/data/FonteDados.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/ConfirmacaoSaida.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/CriadorLookupGrid.h"
#include "framework/grid/GradeDados.h"
#include "framework/grid/GradeEdicao.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/input/CompCtrl.h"
#include "framework/input/RotinaTecla.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

TFrmCota_Venda::TFrmCota_Venda(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FrmCota_Venda"));
    // The window deletes itself when closed, so a pointer kept to it is invalid from then on.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Cotas de Venda"));
    definirKeyPreview(true);
    auto *layout = new QVBoxLayout(corpo());
    layout->setContentsMargins(4, 4, 4, 4);
    static constexpr TBotaoBarra imprimir{"tbImprimir", "&Imprimir", "Imprime"};
    layout->addWidget(CriarBarraCadastro(this, {imprimir, BotaoAjuda, BotaoSair}));
    tbImprimir = BotaoBarra(this, QStringLiteral("tbImprimir"));
    tbAjuda = BotaoBarra(this, QStringLiteral("tbAjuda"));
    tbSair = BotaoBarra(this, QStringLiteral("tbSair"));
    declararSemGravacao(tbImprimir);
    auto *filtro = new QHBoxLayout;
    filtro->addWidget(new QLabel(QStringLiteral("Vendedor"), corpo()));
    EditVendedor = new QLineEdit(corpo());
    EditVendedor->setObjectName(QStringLiteral("EditVendedor"));
    TCompCtrl::Create(EditVendedor)->SomenteNumeros();
    EditVendedorDes = new QLineEdit(corpo());
    EditVendedorDes->setReadOnly(true);
    btVendedor = new QToolButton(corpo());
    btVendedor->setText(QStringLiteral("..."));
    filtro->addWidget(EditVendedor);
    filtro->addWidget(EditVendedorDes, 1);
    filtro->addWidget(btVendedor);
    layout->addLayout(filtro);

    Q.nome = QStringLiteral("QCota");
    Q.definirSQL(SQLCotasVenda());
    Q.atualizacao() = AtualizacaoCotaVenda();
    Q.definirCampo(QStringLiteral("cv_ven_id")).definirRotulo(QStringLiteral("Vendedor"));
    Q.definirCampo(QStringLiteral("vendedor")).definirRotulo(QString()).definirSomenteLeitura(true);
    Q.definirCampo(QStringLiteral("cv_pro_id")).definirRotulo(QStringLiteral("Produto"));
    Q.definirCampo(QStringLiteral("produto")).definirRotulo(QString()).definirSomenteLeitura(true);
    Q.definirCampo(QStringLiteral("cv_qtde")).definirRotulo(QStringLiteral("Qtde"));
    // every write follows the menu key's rights; a stored row is applied at once
    Q.antesGravar = [this](TDataSet &ds) {
        // The dataset's state tells a new row from a changed one, and each needs its own right;
        // Abortar thrown here stops the post before anything is written.
        if (!exigirDireito(ds.estado() == EstadoDataSet::Insercao ? TDireito::Incluir : TDireito::Alterar)) throw Abortar();
    };
    // the seller filter rests while a row is typed
    Q.aposInserir = [this](TDataSet &) { habilitarFiltro(false); };
    // Using the filter runs Carregar, which closes Q, so it is locked for an edited row just as
    // for a new one; cancelling or posting frees it.
    Q.aposEditar = [this](TDataSet &) { habilitarFiltro(false); };
    Q.aposCancelar = [this](TDataSet &) { habilitarFiltro(true); };
    Q.aposGravar = [this](TDataSet &ds) {
        habilitarFiltro(true);
        // Posting changes the dataset; this call then sends the change through the statements of
        // AtualizacaoCotaVenda.
        ds.aplicarAtualizacoes();
    };
    Q.antesExcluir = [this](TDataSet &) {
        // The right is checked before the question, so a user who may not delete is not asked to
        // confirm. Both refusals leave through Abortar, which ExcluirLinha absorbs.
        if (!exigirDireito(TDireito::Excluir)) throw Abortar();
        if (MostrarMensagem(QStringLiteral("Deseja realmente excluir esta cota?"), tmConfirmacao) != mrYes) throw Abortar();
    };
    Q.aposExcluir = [](TDataSet &ds) { ds.aplicarAtualizacoes(); };
    m_fonte = new TFonteDados(&Q, this);
    DBGrid1 = new QTableView(corpo());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->verticalHeader()->hide();
    layout->addWidget(DBGrid1, 1);
    // The order of these columns matters elsewhere: the lookups below address the seller code as
    // column 0 and the product code as column 2, and NovaLinha puts the cursor on column 0.
    VincularGrade(DBGrid1, m_fonte,
                  {{QStringLiteral("cv_ven_id"), QStringLiteral("Vendedor"), 70},
                   {QStringLiteral("vendedor"), QStringLiteral(" "), 220, {}, true},
                   {QStringLiteral("cv_pro_id"), QStringLiteral("Produto"), 70},
                   {QStringLiteral("produto"), QStringLiteral(" "), 320, {}, true},
                   {QStringLiteral("cv_qtde"), QStringLiteral("Qtde"), 70}});
    // seller and product cells: the code described on leaving, a blank opens the list
    auto *lookups = new TCriadorLookupGrid(DBGrid1);
    // Enter moves to the next editable cell; a blank in a code cell opens its list
    InstalarRotinaTecla(DBGrid1, [this, lookups](QChar &tecla) {
        // The lookup sees the key first and may clear it; a cleared key must not also move the
        // cursor to the next cell.
        lookups->TratarTecla(tecla);
        if (!tecla.isNull()) AvancarColunaGrade(DBGrid1, tecla);
    });
    Q.aposAbrir = [lookups](TDataSet &ds) {
        // The hook runs at each opening, and Carregar reopens Q for each filter change; without
        // the clear, the columns would be registered again each time.
        lookups->Colunas.clear();
        lookups->AdicionarColuna(0, {&ds.campo(QStringLiteral("vendedor"))}, [](QTableView *, int c, int tipo, QString &sql) {
            // A tipo of 1 asks for the statement that describes a typed code, another value for
            // the one that lists the choices.
            if (c == 0) sql = tipo == 1 ? SQLDescreverVendedorCota() : SQLListarVendedorCota();
        });
        // The product statements need the company as ":1", after the code or pattern in ":0"; the
        // additional parameter supplies it. The seller statements have no second mark.
        lookups->AdicionarColuna(2, {&ds.campo(QStringLiteral("produto"))}, [](QTableView *, int c, int tipo, QString &sql) {
            if (c == 2) sql = tipo == 1 ? SQLDescreverProdutoCota() : SQLListarProdutoCota();
        }).ParametrosAdicionais = {EmpresaAtual};
    };

    connect(tbSair, &QToolButton::clicked, this, &QWidget::close);
    connect(EditVendedor, &QLineEdit::editingFinished, this, [this] {
        // An empty edit converts to 0, which clears the description and makes Carregar read all
        // sellers.
        const int v = EditVendedor->text().toInt();
        EditVendedorDes->setText(v > 0 ? ValorTexto(SelecionarValor(SQLDescreverVendedorCota(), v)) : QString());
        Carregar();
    });
    connect(btVendedor, &QToolButton::clicked, this, [this] {
        if (PesquisarCodigoSemFonte({EditVendedor}, {EditVendedorDes}, SQLListarVendedorCota())) Carregar();
    });
    // Clicking a column title searches in that column instead of sorting by it, and the prompt
    // carries the title clicked.
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        TCampo *campo = CampoDaColunaGrade(DBGrid1, coluna);
        if (!campo || !Q.ativo()) return;
        const QString titulo = ModeloDaGrade(DBGrid1)->headerData(coluna, Qt::Horizontal).toString();
        bool ok = false;
        const QString texto = QInputDialog::getText(this, QStringLiteral("Buscar Cota"), QStringLiteral("Informe (o/a) ") + titulo + QStringLiteral("."),
                                                    QLineEdit::Normal, QString(), &ok);
        // A cancelled prompt leaves ok false, so no search runs and no message appears.
        if (ok && !Q.localizar(campo->nome(), texto, true, true)) MostrarMensagem(QStringLiteral("Cota não encontrada."), tmInformacao);
    });
    resize(900, 560);
    // The first read comes last, because the hooks, the grid link and the lookups must be in place
    // when Q opens.
    Carregar();
}

void TFrmCota_Venda::Carregar()
{
    Q.fechar();
    // The values follow the marks of SQLCotasVenda: company, then seller. With "12" typed only
    // seller 12 is read; with nothing typed the 0 makes the condition true for each row.
    Q.definirParametros(QVariantList{EmpresaAtual, EditVendedor->text().toInt()});
    Q.abrir();
}

void TFrmCota_Venda::habilitarFiltro(bool habilitar)
{
    // read-only rather than disabled: a disabled control would pass its focus on to the grid
    EditVendedor->setReadOnly(!habilitar);
    btVendedor->setEnabled(habilitar);
}

void TFrmCota_Venda::NovaLinha()
{
    // This check avoids opening a row that could not be stored; antesGravar checks the right again
    // on posting.
    if (!exigirDireito(TDireito::Incluir)) return;
    // the grid has the focus first: taking it later would move it to a row of its own
    DBGrid1->setFocus();
    try {
        // If the row cannot be opened, the error is shown and the current cell is left alone.
        Q.acrescentar();
    } catch (const std::exception &e) {
        MostrarErroGravacao(e);
        return;
    }
    // the seller cell of the new row
    if (TModeloDataSet *m = ModeloDaGrade(DBGrid1); m && Q.posicao() >= 0)
        DBGrid1->selectionModel()->setCurrentIndex(m->index(Q.posicao(), 0), QItemSelectionModel::NoUpdate);
}

void TFrmCota_Venda::ExcluirLinha()
{
    if (!Q.ativo() || Q.vazio()) return;
    try {
        // The empty handler below takes the Abortar of antesExcluir, so a missing right or a "no"
        // ends quietly; other exceptions are shown as write errors.
        Q.excluir();
    } catch (const Abortar &) {
    } catch (const std::exception &e) {
        MostrarErroGravacao(e);
    }
}

void TFrmCota_Venda::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    if (DBGrid1->hasFocus()) {
        // Down adds a row only from the last one and with no edit open: with 10 records that is
        // position 9. Elsewhere the key goes on to its normal use.
        if (tecla == Qt::Key_Insert || (tecla == Qt::Key_Down && !Q.editando() && Q.posicao() == Q.quantidadeRegistros() - 1)) {
            tecla = 0;
            NovaLinha();
            return;
        }
        if (tecla == Qt::Key_Delete && (shift & Qt::ControlModifier)) {
            tecla = 0;
            ExcluirLinha();
            return;
        }
    }
    if (tecla == Qt::Key_Escape && Q.editando()) {
        // The key is consumed whatever the answer, so a "no" returns to the open row and the base
        // class does not handle Escape as well.
        tecla = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) Q.cancelar();
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}

void TFrmCota_Venda::FormClose(QObject *sender, TAcaoFechar &acao)
{
    // With a row still open, closing depends on PodeFecharComEdicao, which receives the save as a
    // callback; that save goes through Q's hooks like any other post. A refusal sets caNone and
    // the window stays.
    if (Q.editando() && !PodeFecharComEdicao([this] { return ExecutarGravacao([this] { Q.gravar(); }); })) {
        acao = TAcaoFechar::caNone;
        return;
    }
    TFormBase::FormClose(sender, acao);
}
