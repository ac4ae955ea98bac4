/*
 * Lets the user design a custom report: its name, Jasper file, parent menu and filters, with a
 * live preview. Filter edits go into m_definicao in memory, and GravarLinhaAtributo carries a grid
 * cell back to the selected item, m_item. The list and the preview are rebuilt from the
 * definition, never the other way round. definirEstado switches between browsing, inserting and
 * editing; GravarClick, ExcluirClick, Abrir and voltarAoGravado lead back to browsing. m_mostrando
 * is set while code fills the grid or the memo, so that their handlers do not take this for
 * typing.
 */
#include "reports/custom/FormCriacaoFiltrosJasper.h"

#include "framework/input/SelecaoArquivo.h"
#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Ajuda.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/CompCtrl.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/PesquisarCodigo.h"
#include "reports/ExecucaoJasperViewer.h"
#include "reports/custom/FiltrosJasper.h"
#include "reports/custom/FormFiltroJasperArquivo.h"
#include "reports/custom/XMLRelatorio.h"
#include "shell/FrameMenuArvore.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The button belongs to pai; the layout only places it.
QPushButton *Botao(QWidget *pai, QLayout *barra, const char *nome, const QString &texto)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    barra->addWidget(b);
    return b;
}

// Hidden grid column holding "grande" for the long texts (SQL, Itens) and nothing for the others.
// The handlers test it to decide whether a cell opens the memo.
constexpr int kColunaMarca = 2;

// The menu trees of the open main windows read again: a saved or deleted report shows at once.
void AtualizarMenusArvore()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        for (TFrameMenuArvore *f : w->findChildren<TFrameMenuArvore *>()) f->Atualizar();
}

} // namespace

// ---- "Adicionar Filtro"

TFormAddFiltroJasper::TFormAddFiltroJasper(QWidget *pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("FormAddFiltroJasper"));
    setWindowTitle(QStringLiteral("Adicionar Filtro"));
    setWindowFlag(Qt::Tool);
    auto *v = new QVBoxLayout(this);
    auto *f = new QFormLayout;
    EditNome = new QLineEdit(this);
    EditNome->setObjectName(QStringLiteral("EditNome"));
    f->addRow(QStringLiteral("Nome"), EditNome);
    v->addLayout(f);
    auto *g = new QGroupBox(QStringLiteral("Tipo"), this);
    auto *gv = new QVBoxLayout(g);
    // No kind is checked at the start, so tipo() gives -1 until the user picks one.
    rbValor = new QRadioButton(QStringLiteral("Valor"), g);
    rbData = new QRadioButton(QStringLiteral("Data"), g);
    rbBusca = new QRadioButton(QStringLiteral("LooKup de Busca"), g);
    rbSelecao = new QRadioButton(QStringLiteral("ComboBox"), g);
    rbRadio = new QRadioButton(QStringLiteral("Radio"), g);
    for (QRadioButton *r : {rbValor, rbData, rbBusca, rbSelecao, rbRadio}) gv->addWidget(r);
    v->addWidget(g);
    auto *h = new QHBoxLayout;
    btOK = Botao(this, h, "btOK", QStringLiteral("&OK"));
    btCancelar = Botao(this, h, "btCancelar", QStringLiteral("&Cancelar"));
    v->addLayout(h);
    connect(btOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

// The order of this list is a contract with the switch in AdicionarFiltro: 0 value, 1 date, 2
// lookup, 3 combo, 4 radio. A new kind has to be added at the same position in both.
int TFormAddFiltroJasper::tipo() const
{
    const QList<QRadioButton *> r{rbValor, rbData, rbBusca, rbSelecao, rbRadio};
    for (int i = 0; i < r.size(); ++i)
        if (r[i]->isChecked()) return i;
    return -1;
}

// Both accept() and reject() end here, so one override checks every way of confirming. Returning
// without the base call keeps the dialog open with what was typed; cancelling skips the checks.
void TFormAddFiltroJasper::done(int resultado)
{
    if (resultado == QDialog::Accepted) {
        if (EditNome->text().trimmed().isEmpty()) {
            MostrarMensagem(QStringLiteral("Informe o nome do novo filtro"), tmAdvertencia);
            EditNome->setFocus();
            return;
        }
        if (tipo() < 0) {
            MostrarMensagem(QStringLiteral("Informe o tipo do novo filtro"), tmAdvertencia);
            return;
        }
    }
    QDialog::done(resultado);
}

// ---- the designer

TFormCriacaoFiltrosJasper::TFormCriacaoFiltrosJasper(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormCriacaoFiltrosJasper"));
    setWindowTitle(QStringLiteral("Manutenção de Filtros de Relatórios"));
    // The form frees itself when closed, so it must be created with new and not be touched after
    // closing.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(820, 600);
    auto *v = new QVBoxLayout(corpo());
    auto *barra = new QHBoxLayout;
    tbNovo = Botao(corpo(), barra, "tbNovo", QStringLiteral("&Novo"));
    tbAlterar = Botao(corpo(), barra, "tbAlterar", QStringLiteral("&Alterar"));
    tbGravar = Botao(corpo(), barra, "tbGravar", QStringLiteral("&Gravar"));
    tbExcluir = Botao(corpo(), barra, "tbExcluir", QStringLiteral("&Excluir"));
    tbBuscar = Botao(corpo(), barra, "tbBuscar", QStringLiteral("&Buscar"));
    tbExecutar = Botao(corpo(), barra, "tbExecutar", QStringLiteral("Executar"));
    tbAjuda = Botao(corpo(), barra, "tbAjuda", QStringLiteral("A&juda"));
    tbSair = Botao(corpo(), barra, "tbSair", QStringLiteral("&Sair"));
    barra->addStretch();
    v->addLayout(barra);
    auto *titulo = new QLabel(QStringLiteral("FILTROS DE RELATÓRIOS [v16.02.03.01]"), corpo());
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    QFont fonte = titulo->font();
    fonte.setBold(true);
    titulo->setFont(fonte);
    v->addWidget(titulo);

    PageControl = new QTabWidget(corpo());
    v->addWidget(PageControl, 1);
    TabInformacoes = new QWidget(PageControl);
    PageControl->addTab(TabInformacoes, QStringLiteral("Informações"));
    auto *vi = new QVBoxLayout(TabInformacoes);
    auto *form = new QFormLayout;
    EditNome = new QLineEdit(TabInformacoes);
    EditNome->setObjectName(QStringLiteral("EditNome"));
    EditNome->setMaxLength(100);
    form->addRow(QStringLiteral("Nome"), EditNome);
    auto *linhaArq = new QHBoxLayout;
    EditArquivoJasper = new QLineEdit(TabInformacoes);
    EditArquivoJasper->setObjectName(QStringLiteral("EditArquivoJasper"));
    EditArquivoJasper->setMaxLength(254);
    btArquivo = new QPushButton(QStringLiteral("..."), TabInformacoes);
    btArquivo->setObjectName(QStringLiteral("btArquivo"));
    linhaArq->addWidget(EditArquivoJasper);
    linhaArq->addWidget(btArquivo);
    form->addRow(QStringLiteral("Arquivo Jasper"), linhaArq);
    auto *linhaMenu = new QHBoxLayout;
    EditMenuPai = new QLineEdit(TabInformacoes);
    EditMenuPai->setObjectName(QStringLiteral("EditMenuPai"));
    EditMenuPai->setMaxLength(6);
    EditMenuPai->setMaximumWidth(80);
    btMenuPai = new QPushButton(TabInformacoes);
    btMenuPai->setObjectName(QStringLiteral("btMenuPai"));
    btMenuPai->setFixedSize(24, 21);
    EditMenuPaiDes = new QLineEdit(TabInformacoes);
    EditMenuPaiDes->setObjectName(QStringLiteral("EditMenuPaiDes"));
    EditMenuPaiDes->setReadOnly(true);
    EditMenuPaiDes->setFocusPolicy(Qt::NoFocus);
    linhaMenu->addWidget(EditMenuPai);
    linhaMenu->addWidget(btMenuPai);
    linhaMenu->addWidget(EditMenuPaiDes, 1);
    form->addRow(QStringLiteral("Menu Pai"), linhaMenu);
    vi->addLayout(form);

    auto *meio = new QHBoxLayout;
    gbFiltros = new QGroupBox(QStringLiteral("Filtros"), TabInformacoes);
    auto *hf = new QHBoxLayout(gbFiltros);
    vlParametros = new QTreeWidget(gbFiltros);
    vlParametros->setObjectName(QStringLiteral("vlParametros"));
    vlParametros->setRootIsDecorated(false);
    vlParametros->setHeaderLabels({QStringLiteral("Nome"), QStringLiteral("Valor")});
    vlParametros->setContextMenuPolicy(Qt::CustomContextMenu);
    hf->addWidget(vlParametros, 1);
    auto *lateral = new QVBoxLayout;
    btRemover = Botao(gbFiltros, lateral, "btRemover", QStringLiteral("-"));
    btNovoFiltro = Botao(gbFiltros, lateral, "btNovoFiltro", QStringLiteral("+"));
    btSubir = Botao(gbFiltros, lateral, "btSubir", QStringLiteral("▲"));
    btDescer = Botao(gbFiltros, lateral, "btDescer", QStringLiteral("▼"));
    lateral->addStretch();
    hf->addLayout(lateral);
    pmFiltros = new QMenu(vlParametros);
    // the filters change the definition in memory; only "&Gravar" writes it
    declararSemGravacao(pmFiltros->addAction(QStringLiteral("Novo Filtro"), this, &TFormCriacaoFiltrosJasper::NovoFiltroClick));
    meio->addWidget(gbFiltros, 1);

    gbAtributos = new QGroupBox(QStringLiteral("Atributos"), TabInformacoes);
    auto *va = new QVBoxLayout(gbAtributos);
    sgAtributos = new QTableWidget(0, 3, gbAtributos);
    sgAtributos->setObjectName(QStringLiteral("sgAtributos"));
    sgAtributos->setHorizontalHeaderLabels({QStringLiteral("Nome"), QStringLiteral("Valor"), QString()});
    sgAtributos->verticalHeader()->hide();
    sgAtributos->setColumnWidth(0, 50);
    sgAtributos->setColumnWidth(1, 200);
    // The marker column is for the code only, the user never sees it.
    sgAtributos->setColumnHidden(kColunaMarca, true);
    va->addWidget(sgAtributos, 1);
    gbMultiLinha = new QGroupBox(QStringLiteral("Texto Multi-Linha"), gbAtributos);
    gbMultiLinha->setObjectName(QStringLiteral("gbMultiLinha"));
    auto *vm = new QVBoxLayout(gbMultiLinha);
    MemoTexto = new QPlainTextEdit(gbMultiLinha);
    MemoTexto->setObjectName(QStringLiteral("MemoTexto"));
    vm->addWidget(MemoTexto);
    // Shown by abrirMultiLinha only while a long text is the current cell.
    gbMultiLinha->hide();
    va->addWidget(gbMultiLinha, 1);
    meio->addWidget(gbAtributos, 1);
    vi->addLayout(meio, 1);

    TabPrevia = new QWidget(PageControl);
    PageControl->addTab(TabPrevia, QStringLiteral("Pré-Visualização"));
    auto *vp = new QVBoxLayout(TabPrevia);
    PainelPrevia = new QWidget(TabPrevia);
    PainelPrevia->setObjectName(QStringLiteral("PainelPrevia"));
    vp->addWidget(PainelPrevia, 1);
    // The preview uses the same builder as the real filter window, with PainelPrevia as its panel.
    // It clears that panel at each rebuild, so nothing else may be placed there.
    m_previa = std::make_unique<TCriadorFiltrosJasper>(this, PainelPrevia);

    // "Nome" and "Arquivo Jasper" take letters only, as typed
    TCompCtrl::Create(EditNome)->SomenteLetras();
    TCompCtrl::Create(EditArquivoJasper)->SomenteLetras();
    // The lookup offers menu groups, the rows whose menucod equals their own menugrupo: a row with
    // 300 in both is offered, one with menucod 301 and menugrupo 300 is not.
    m_lookupMenu = TCriadorLookup::Create(
        EditMenuPai, {EditMenuPaiDes}, btMenuPai, [this](QWidget *, int tipo, QString &sql) {
            if (tipo == slDescricao) sql = QStringLiteral("select menucod from menu where menucod = menugrupo and menucod = :0");
            else if (tipo == slLista)
                sql = QStringLiteral("select menucod as codigo,menudes as descricao from menu where menucod = menugrupo       "
                                     "and menudes like :0 order by menudes");
        });
    // Fires when the user leaves the field or presses Enter, not on setText; code that fills the
    // field calls descreverMenuPai itself.
    connect(EditMenuPai, &QLineEdit::editingFinished, this, [this] { descreverMenuPai(); });

    connect(tbNovo, &QPushButton::clicked, this, &TFormCriacaoFiltrosJasper::NovoClick);
    // closing while a definition is typed asks to save it first ("Não" gives the typing up)
    declararEdicaoRegistro({.editando = [this] { return m_estado != TEstado::Navegando; },
                            .gravar = [this] { return GravarClick(); },
                            .desistir = [this] { voltarAoGravado(); }});
    connect(tbAlterar, &QPushButton::clicked, this, &TFormCriacaoFiltrosJasper::AlterarClick);
    connect(tbGravar, &QPushButton::clicked, this, [this] { GravarClick(); });
    connect(tbExcluir, &QPushButton::clicked, this, &TFormCriacaoFiltrosJasper::ExcluirClick);
    connect(tbBuscar, &QPushButton::clicked, this, &TFormCriacaoFiltrosJasper::BuscarClick);
    connect(tbExecutar, &QPushButton::clicked, this, &TFormCriacaoFiltrosJasper::ExecutarClick);
    connect(tbSair, &QPushButton::clicked, this, &QWidget::close);
    LigarBotaoAjuda(this);
    declararSemGravacao(tbExecutar);
    connect(btArquivo, &QPushButton::clicked, this, &TFormCriacaoFiltrosJasper::ArquivoJasperClick);
    connect(btNovoFiltro, &QPushButton::clicked, this, &TFormCriacaoFiltrosJasper::NovoFiltroClick);
    connect(btRemover, &QPushButton::clicked, this, &TFormCriacaoFiltrosJasper::RemoverFiltroClick);
    connect(btSubir, &QPushButton::clicked, this, &TFormCriacaoFiltrosJasper::SubirClick);
    connect(btDescer, &QPushButton::clicked, this, &TFormCriacaoFiltrosJasper::DescerClick);
    // With no current item the grid is emptied and the buttons for removing and moving are
    // disabled.
    connect(vlParametros, &QTreeWidget::itemSelectionChanged, this, [this] {
        QTreeWidgetItem *i = vlParametros->currentItem();
        MostrarAtributos(i ? m_definicao.ProcurarItem(i->text(0)) : nullptr);
    });
    connect(vlParametros, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        if (gbFiltros->isEnabled()) pmFiltros->popup(vlParametros->viewport()->mapToGlobal(p));
    });
    // The signal also comes when code fills cells, hence the m_mostrando test. Only column 1 holds
    // values; a typed value goes to the item and the preview at once.
    connect(sgAtributos, &QTableWidget::cellChanged, this, [this](int linha, int coluna) {
        if (m_mostrando || coluna != 1) return;
        m_modificado = true;
        GravarLinhaAtributo(linha);
    });
    // Entering the value cell of a long text opens the memo; moving to any other cell closes it,
    // which also stores its text.
    connect(sgAtributos, &QTableWidget::currentCellChanged, this, [this](int linha, int coluna, int, int) {
        if (m_mostrando) return;
        if (coluna == 1 && linha >= 0 && sgAtributos->item(linha, kColunaMarca) &&
            sgAtributos->item(linha, kColunaMarca)->text() == QLatin1String("grande"))
            abrirMultiLinha(linha);
        else if (gbMultiLinha->isVisible())
            fecharMultiLinha();
    });
    // Copies the memo into its cell as it is typed. m_mostrando holds back cellChanged, which
    // would otherwise rebuild the preview at each keystroke; the text reaches the item when the
    // memo closes or the report is saved.
    connect(MemoTexto, &QPlainTextEdit::textChanged, this, [this] {
        if (m_linhaMultiLinha < 0 || m_mostrando) return;
        m_mostrando = true;
        sgAtributos->item(m_linhaMultiLinha, 1)->setText(MemoTexto->toPlainText());
        m_mostrando = false;
        m_modificado = true;
    });
    // eventFilter watches both for loss of focus, the moment when pending text is stored.
    MemoTexto->installEventFilter(this);
    sgAtributos->installEventFilter(this);

    // Kept as a replaceable function, so the file choice can be supplied without the dialog.
    // ArquivoJasperClick treats an unset function or an empty result as a cancelled choice.
    escolherArquivo = [this] {
        return EscolherArquivo(this, QStringLiteral("Selecione o Arquivo Jasper"), PastaRelatorios(),
                                            QStringLiteral("Arquivos Jasper (*.jasper);;Todos os Arquivos (*.*)"));
    };
    m_pasta = std::make_unique<TPastaTrabalhoRelatorio>();
    // These two come last: between them they use the list, the grid, the preview, the buttons and
    // the edit fields made above.
    novaDefinicao();
    definirEstado(TEstado::Navegando);
}

// The preview goes first, while its panel and the definition still exist: its destructor deletes
// the panel's children, and its filters point at the items of m_definicao.
TFormCriacaoFiltrosJasper::~TFormCriacaoFiltrosJasper() { m_previa.reset(); }

// The one place that enables and locks controls. With a stored record and full rights, browsing
// allows new, change, delete and search; inserting or editing allows saving and typing instead. It
// reads m_registro.codigo and m_arquivoTrabalho, so callers must set both before the call.
void TFormCriacaoFiltrosJasper::definirEstado(TEstado estado)
{
    m_estado = estado;
    const bool editando = estado != TEstado::Navegando;
    EditNome->setReadOnly(!editando);
    EditArquivoJasper->setReadOnly(!editando);
    EditMenuPai->setReadOnly(!editando);
    gbFiltros->setEnabled(editando);
    gbAtributos->setEnabled(editando);
    btArquivo->setEnabled(editando);
    btMenuPai->setEnabled(editando);
    tbNovo->setEnabled(!editando && permiteAcao(TDireito::Incluir));
    tbAlterar->setEnabled(!editando && m_registro.codigo > 0 && permiteAcao(TDireito::Alterar));
    tbExcluir->setEnabled(!editando && m_registro.codigo > 0 && permiteAcao(TDireito::Excluir));
    tbGravar->setEnabled(editando);
    tbBuscar->setEnabled(!editando);
    // Depends on the working file alone, not on the state.
    tbExecutar->setEnabled(!m_arquivoTrabalho.isEmpty());
}

void TFormCriacaoFiltrosJasper::novaDefinicao()
{
    m_definicao.Limpar();
    // Limpar has dropped the items, so the pointer must go before the list is refreshed: that
    // closes the memo, which would write an open text into m_item.
    m_item = nullptr;
    AtualizarListaFiltros();
    RemontarPrevia();
}

void TFormCriacaoFiltrosJasper::carregarRegistro()
{
    EditNome->setText(m_registro.nome);
    EditArquivoJasper->setText(m_registro.arquivoJasper);
    // No parent group is shown as an empty field rather than 0; lerCampos turns the empty field
    // back into 0.
    EditMenuPai->setText(m_registro.grupo > 0 ? QString::number(m_registro.grupo) : QString());
    descreverMenuPai();
}

// The reverse of carregarRegistro. Names are trimmed, and a menu code that is empty or not a
// number becomes 0. The record's codigo is not touched, so it still tells a new report from a
// stored one.
void TFormCriacaoFiltrosJasper::lerCampos()
{
    m_registro.nome = EditNome->text().trimmed();
    m_registro.arquivoJasper = EditArquivoJasper->text().trimmed();
    m_registro.grupo = EditMenuPai->text().trimmed().toInt();
}

// Without a positive code no query is run and the description is cleared.
void TFormCriacaoFiltrosJasper::descreverMenuPai()
{
    const int grupo = EditMenuPai->text().trimmed().toInt();
    EditMenuPaiDes->setText(grupo > 0 ? ValorTexto(SelecionarValor(QStringLiteral("select menudes from menu where menucod = :0"), grupo)).toUpper()
                                      : QString());
}

void TFormCriacaoFiltrosJasper::NovoClick()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    // The empty record comes first, since carregarRegistro copies it into the fields and so clears
    // what the last report left there.
    m_registro = TRegistroRelatorio{};
    carregarRegistro();
    novaDefinicao();
    definirEstado(TEstado::Inserindo);
    EditNome->setFocus();
}

void TFormCriacaoFiltrosJasper::AlterarClick()
{
    // The report is already loaded, so changing it only unlocks the fields; nothing is read again.
    if (!exigirDireito(TDireito::Alterar) || m_registro.codigo <= 0) return;
    definirEstado(TEstado::Editando);
    EditNome->setFocus();
}

// True only when the report was stored. The question asked on closing uses this result, so every
// refusal and failure has to return false.
bool TFormCriacaoFiltrosJasper::GravarClick()
{
    // A record without a code counts as an insertion whatever the state says, and needs the right
    // to include.
    if (!exigirDireito(m_estado == TEstado::Inserindo || m_registro.codigo <= 0 ? TDireito::Incluir : TDireito::Alterar)) return false;
    if (m_estado == TEstado::Navegando) return false;
    // Ctrl+S leaves the focus in the memo, so its text is still only in the cell; without this
    // line the save would miss it.
    if (m_linhaMultiLinha >= 0) GravarLinhaAtributo(m_linhaMultiLinha);
    // The grid has nothing pending any more, so its next loss of focus need not write the row
    // again.
    m_modificado = false;
    lerCampos();
    try {
        TDMRelatorio::Salvar(m_registro, m_definicao, *m_pasta);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        // The field at fault is found by its quoted name in the message. Changing those words
        // where the message is raised loses the jump to the field, though the message still shows.
        if (e.mensagem().contains(QLatin1String("\"Nome\""))) EditNome->setFocus();
        else if (e.mensagem().contains(QLatin1String("\"Arquivo Jasper\""))) EditArquivoJasper->setFocus();
        // The state stays as it was, so the user can correct the fields and save again.
        return false;
    } catch (const std::exception &e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return false;
    }
    // Set before definirEstado, which enables "Executar" by it.
    m_arquivoTrabalho = m_pasta->arquivo(m_registro.chave());
    AtualizarListaFiltros();
    definirEstado(TEstado::Navegando);
    AtualizarMenusArvore();
    return true;
}

void TFormCriacaoFiltrosJasper::ExcluirClick()
{
    if (!exigirDireito(TDireito::Excluir) || m_registro.codigo <= 0) return;
    if (MostrarMensagem(QStringLiteral("tem certeza que deseja excluir o Relatório\n\"%1\"?").arg(m_registro.nome), tmExclusao) != mrYes)
        return;
    try {
        TDMRelatorio::Excluir(m_registro.codigo);
    } catch (const std::exception &e) {
        MostrarExcecao(this, e);
        // A failed deletion leaves the report on screen as it was.
        return;
    }
    // The record is emptied before definirEstado runs, so "Alterar" and "Excluir" end up disabled.
    m_registro = TRegistroRelatorio{};
    m_arquivoTrabalho.clear();
    carregarRegistro();
    novaDefinicao();
    definirEstado(TEstado::Navegando);
    AtualizarMenusArvore();
}

void TFormCriacaoFiltrosJasper::BuscarClick()
{
    // Never shown: it only receives the code chosen in the search window.
    QLineEdit codigo;
    if (!PesquisarCodigoSemFonte({&codigo}, {},
                                 QStringLiteral("select relatoriocod,relatoriodes,relatorioarqjasper from relatorio "
                                                "where relatoriodes like :0 order by relatoriodes"),
                                 false, true, true))
        return;
    try {
        Abrir(codigo.text().toInt());
    } catch (const std::exception &e) {
        MostrarExcecao(this, e);
    }
}

// Loads a stored report in steps: the record into the fields, its XML into the working file, and
// that file into m_definicao. Exceptions pass to the caller.
void TFormCriacaoFiltrosJasper::Abrir(int codigo)
{
    m_registro = TDMRelatorio::Ler(codigo);
    carregarRegistro();
    m_arquivoTrabalho = TDMXMLRelatorio::GravarArquivoXML(codigo, m_pasta->caminho());
    QStringList ignorados;
    m_definicao.CarregarArquivo(m_arquivoTrabalho, &ignorados);
    // Set before the list is refreshed, which puts this name in the window title.
    m_definicao.Arquivo = m_registro.chave() + QStringLiteral(".xml");
    // The old items are replaced by the loaded ones. Cleared before AtualizarListaFiltros for the
    // same reason as in novaDefinicao.
    m_item = nullptr;
    AtualizarListaFiltros();
    RemontarPrevia();
    definirEstado(TEstado::Navegando);
    // Told last, when the form is complete and back to browsing: the report opens without the
    // items left out.
    if (!ignorados.isEmpty()) MostrarMensagem(ignorados.join(u'\n'), tmAdvertencia);
}

// Runs from the working file, so filter changes still only in memory do not show in the window it
// opens.
void TFormCriacaoFiltrosJasper::ExecutarClick()
{
    if (m_arquivoTrabalho.isEmpty()) return;
    auto *janela = new TFormFiltroJasperArquivo;
    janela->definirChaveMenu(QStringLiteral("formrel"));
    janela->ArquivoTrabalho = m_arquivoTrabalho;
    try {
        janela->MontarFiltros();
    } catch (const std::exception &e) {
        // The window has no parent and was not shown yet, so nothing else would free it after a
        // failure.
        delete janela;
        MostrarExcecao(this, e);
        return;
    }
    janela->show();
}

void TFormCriacaoFiltrosJasper::ArquivoJasperClick()
{
    if (m_estado == TEstado::Navegando) return;
    const QString escolhido = escolherArquivo ? escolherArquivo() : QString();
    if (escolhido.isEmpty()) return;
    try {
        // A refused file raises before setText, so the field keeps its earlier text.
        EditArquivoJasper->setText(TDMRelatorio::NomeArquivoJasper(escolhido));
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

// ---- filters

void TFormCriacaoFiltrosJasper::NovoFiltroClick()
{
    if (m_estado == TEstado::Navegando) return;
    TFormAddFiltroJasper dialogo(this);
    // The same dialog object is run again after a refused name, so the name and kind stay as
    // typed. Cancelling ends the loop with nothing added.
    while (dialogo.exec() == QDialog::Accepted) {
        const QString nome = dialogo.EditNome->text().trimmed();
        const QString erro = TDMRelatorio::ValidarNomeFiltro(m_definicao, nome);
        if (!erro.isEmpty()) {
            MostrarMensagem(erro, tmAdvertencia);
            continue;
        }
        AdicionarFiltro(nome, dialogo.tipo());
        break;
    }
}

// Adds an item of the given kind with a starting position and width, so it is visible in the
// preview at once. An unknown kind returns nullptr before anything is changed.
TItemRelatorioJasper *TFormCriacaoFiltrosJasper::AdicionarFiltro(const QString &nome, int tipo)
{
    TItemRelatorioJasper *item = nullptr;
    switch (tipo) {
    case 0: item = m_definicao.AdicionarCampoValor(); break;
    case 1: item = m_definicao.AdicionarCampoData(); break;
    case 2: item = m_definicao.AdicionarCampoBusca(); break;
    case 3: item = m_definicao.AdicionarCampoSelecao(); break;
    case 4: item = m_definicao.AdicionarCampoRadio(); break;
    default: return nullptr;
    }
    // The name must be set before the list is rebuilt, because selecionarFiltro finds the new row
    // by it.
    item->AtribuirValor(QStringLiteral("Nome"), nome);
    item->AtribuirValor(QStringLiteral("PosX"), QStringLiteral("50"));
    item->AtribuirValor(QStringLiteral("PosY"), QStringLiteral("100"));
    item->AtribuirValor(QStringLiteral("Largura"), QStringLiteral("50"));
    AtualizarListaFiltros();
    selecionarFiltro(nome);
    RemontarPrevia();
    m_modificado = true;
    return item;
}

void TFormCriacaoFiltrosJasper::RemoverFiltroClick()
{
    if (!m_item || m_estado == TEstado::Navegando) return;
    const QString nome = m_item->Nome();
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja remover o filtro: ") + nome + u'?', tmConfirmacao) != mrYes) return;
    // Closing the memo stores its text in m_item, so it has to happen while the item still exists;
    // only then is the pointer cleared and the item removed.
    fecharMultiLinha();
    m_item = nullptr;
    m_definicao.RemoverItem(nome);
    AtualizarListaFiltros();
    RemontarPrevia();
}

// There is no test of the state: the button sits in gbFiltros, which is disabled while browsing,
// and MostrarAtributos disables it on the first row.
void TFormCriacaoFiltrosJasper::SubirClick()
{
    if (!m_item) return;
    // Taken now because rebuilding the list clears m_item; the name is what finds the row again
    // afterwards.
    const QString nome = m_item->Nome();
    m_definicao.SubirItem(nome);
    AtualizarListaFiltros();
    selecionarFiltro(nome);
    RemontarPrevia();
    vlParametros->setFocus();
}

void TFormCriacaoFiltrosJasper::DescerClick()
{
    if (!m_item) return;
    const QString nome = m_item->Nome();
    m_definicao.DescerItem(nome);
    AtualizarListaFiltros();
    selecionarFiltro(nome);
    RemontarPrevia();
    vlParametros->setFocus();
}

// Rebuilds the list from the definition and loses the selection on the way. A caller that wants a
// row selected calls selecionarFiltro afterwards.
void TFormCriacaoFiltrosJasper::AtualizarListaFiltros()
{
    setWindowTitle(m_definicao.Arquivo.isEmpty() ? QStringLiteral("Manutenção de Filtros de Relatórios") : m_definicao.Arquivo);
    // Clearing the list would otherwise fire the selection handler on a half-built list.
    const QSignalBlocker bloqueio(vlParametros);
    vlParametros->clear();
    for (const auto &i : m_definicao.Items) vlParametros->addTopLevelItem(new QTreeWidgetItem({i->Nome(), i->DescricaoTipoFiltro()}));
    QTreeWidgetItem *atual = vlParametros->currentItem();
    MostrarAtributos(atual ? m_definicao.ProcurarItem(atual->text(0)) : nullptr);
}

// Selects the first row with this exact name; when there is none, nothing changes.
void TFormCriacaoFiltrosJasper::selecionarFiltro(const QString &nome)
{
    for (int i = 0; i < vlParametros->topLevelItemCount(); ++i)
        if (vlParametros->topLevelItem(i)->text(0) == nome) {
            vlParametros->setCurrentItem(vlParametros->topLevelItem(i));
            // Called directly as well, so that the grid is filled even if the selection did not
            // change and no signal came.
            MostrarAtributos(m_definicao.ProcurarItem(nome));
            return;
        }
}

// Makes item the selected one and fills the grid from it; nullptr empties the grid. The move
// buttons follow the row in the list: of three filters the first can only go down, the middle one
// both ways and the last only up.
void TFormCriacaoFiltrosJasper::MostrarAtributos(TItemRelatorioJasper *item)
{
    // Must come before m_item changes and the rows go: an open memo still has to be stored in the
    // old item.
    fecharMultiLinha();
    m_item = item;
    const int linha = item ? vlParametros->indexOfTopLevelItem(vlParametros->currentItem()) : -1;
    btRemover->setEnabled(item != nullptr);
    btSubir->setEnabled(item && linha > 0);
    btDescer->setEnabled(item && linha >= 0 && linha < vlParametros->topLevelItemCount() - 1);
    m_mostrando = true;
    sgAtributos->setRowCount(0);
    gbAtributos->setTitle(item ? QStringLiteral("Atributos - ") + item->Nome() : QStringLiteral("Atributos"));
    if (item) {
        QStringList props = item->Propriedades();
        // The name is left out, so it cannot be changed here. A lookup then shows Largura,
        // Largura2, PosX, PosY, Rotulo and SQL.
        props.removeAll(QStringLiteral("Nome"));
        props.sort();
        for (const QString &p : props) {
            const int r = sgAtributos->rowCount();
            sgAtributos->insertRow(r);
            auto *nome = new QTableWidgetItem(p);
            // Enabled but not editable: GravarLinhaAtributo reads the property to set from this
            // cell.
            nome->setFlags(Qt::ItemIsEnabled);
            sgAtributos->setItem(r, 0, nome);
            const bool longo = TItemRelatorioJasper::TextoLongo(p);
            const QString valor = item->ObterValor(p);
            // An empty long text shows "vazio" in its place, because abrirMultiLinha does not open
            // on an empty cell. GravarLinhaAtributo turns the word back into an empty value.
            auto *v = new QTableWidgetItem(longo && valor.isEmpty() ? QStringLiteral("vazio") : valor);
            if (longo) v->setBackground(palette().color(QPalette::ToolTipBase));
            sgAtributos->setItem(r, 1, v);
            sgAtributos->setItem(r, kColunaMarca, new QTableWidgetItem(longo ? QStringLiteral("grande") : QString()));
        }
    }
    m_mostrando = false;
}

// The way from the grid into the definition, used by cell edits, by closing the memo and by
// saving. Without a selected item, or with a row out of range such as -1 for no current cell, it
// does nothing.
void TFormCriacaoFiltrosJasper::GravarLinhaAtributo(int linha)
{
    if (!m_item || linha < 0 || linha >= sgAtributos->rowCount()) return;
    const QString prop = sgAtributos->item(linha, 0)->text();
    QString valor = sgAtributos->item(linha, 1)->text();
    const bool longo = sgAtributos->item(linha, kColunaMarca)->text() == QLatin1String("grande");
    if (longo && valor == QLatin1String("vazio")) valor.clear();
    m_item->AtribuirValor(prop, valor);
    RemontarPrevia();
}

// The preview's filters point straight at the items of m_definicao, so this must follow any change
// that adds, removes or replaces items. The order counts too: the filters are made first, then
// their controls.
void TFormCriacaoFiltrosJasper::RemontarPrevia()
{
    m_previa->CriarFiltros(m_definicao);
    m_previa->MontarComponentes();
}

void TFormCriacaoFiltrosJasper::abrirMultiLinha(int linha)
{
    QTableWidgetItem *celula = sgAtributos->item(linha, 1);
    if (!celula || celula->text().isEmpty()) return;
    m_linhaMultiLinha = linha;
    // m_linhaMultiLinha is already set, so without this flag filling the memo would fire its
    // handler and replace "vazio" in the cell with an empty text.
    m_mostrando = true;
    MemoTexto->setPlainText(celula->text() == QLatin1String("vazio") ? QString() : celula->text());
    m_mostrando = false;
    gbMultiLinha->show();
    MemoTexto->setFocus();
}

void TFormCriacaoFiltrosJasper::fecharMultiLinha()
{
    if (m_linhaMultiLinha >= 0) {
        const int linha = m_linhaMultiLinha;
        // Reset first, since the steps below can lead back here: hiding the group takes the focus
        // from the memo, and eventFilter then calls this method again, which finds nothing left to
        // store.
        m_linhaMultiLinha = -1;
        if (m_item && sgAtributos->item(linha, 1) && sgAtributos->item(linha, 1)->text().isEmpty())
            sgAtributos->item(linha, 1)->setText(QStringLiteral("vazio"));
        GravarLinhaAtributo(linha);
    }
    gbMultiLinha->hide();
}

// Stores pending text when the focus leaves. The memo closes only if the focus went outside its
// group; the grid writes its current row only if something was changed. The events themselves
// still go on to the base class.
bool TFormCriacaoFiltrosJasper::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == MemoTexto && evento->type() == QEvent::FocusOut) {
        if (!gbMultiLinha->isAncestorOf(QApplication::focusWidget())) fecharMultiLinha();
    } else if (objeto == sgAtributos && evento->type() == QEvent::FocusOut && m_modificado) {
        m_modificado = false;
        GravarLinhaAtributo(sgAtributos->currentRow());
    }
    return TFormBase::eventFilter(objeto, evento);
}

// False means the user chose to go on editing, and nothing was changed.
bool TFormCriacaoFiltrosJasper::desistir()
{
    if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) != mrYes) return false;
    voltarAoGravado();
    return true;
}

// The definition as stored (none for a new one): what giving the typing up leaves.
void TFormCriacaoFiltrosJasper::voltarAoGravado()
{
    // Reads the report again from the database instead of undoing single edits; Abrir also sets
    // the state back to browsing.
    if (m_registro.codigo > 0) Abrir(m_registro.codigo);
    else {
        m_registro = TRegistroRelatorio{};
        carregarRegistro();
        novaDefinicao();
        definirEstado(TEstado::Navegando);
    }
}

// While a report is being typed, Escape offers to give it up and Ctrl+S saves it. Both set tecla
// to 0 and return before the base class sees the key; when browsing, the base class gets both.
void TFormCriacaoFiltrosJasper::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    if (tecla == Qt::Key_Escape) {
        if (m_estado != TEstado::Navegando) {
            tecla = 0;
            // Giving up may load the report again, and Abrir lets its failures through, so they
            // are shown here.
            try {
                desistir();
            } catch (const std::exception &e) {
                MostrarExcecao(this, e);
            }
            return;
        }
    } else if (tecla == Qt::Key_S && (shift & Qt::ControlModifier) && m_estado != TEstado::Navegando) {
        tecla = 0;
        GravarClick();
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}
