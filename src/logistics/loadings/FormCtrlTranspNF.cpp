/*
 * Lists invoices by the filters on the window and gives the marked ones a new driver.
 * bbSelQuiClick turns the controls into a TFiltroTransporteNF, keeps the result in m_notas and
 * draws one table row for each invoice, in the same order. The mark exists only as text in column
 * 0, and BitBtn2Click goes from a marked row to its invoice by position. Rows and m_notas must
 * therefore stay aligned, so the table may not be sorted or trimmed without the list. After a
 * change both are emptied, and a new selection is needed before the next one.
 */
#include "logistics/loadings/FormCtrlTranspNF.h"

#include "logistics/loadings/ListasLogistica.h"

#include "framework/grid/BuscaColuna.h"
#include "framework/forms/Ajuda.h"
#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/ControlesForm.h"
#include "framework/session/Sessao.h"
#include "framework/grid/GridCustomizado.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// :0 takes the name pattern, and the first column is the code the list gives back. Parties with
// parsit 'I' are not offered.
const QString kListaClienteTransp = QStringLiteral(
    "select cliparcod, pardes as \"Descrição\", parcnpjcpf as \"CPF\" from par join cli on pardes like :0 and parsit <> 'I'"
    " and cliparcod = parcod order by pardes");
const QString kListaMotoristaTransp = QStringLiteral(
    "select motparcod, pardes as \"Descrição\", parcnpjcpf as \"CPF\" from par join mot on pardes like :0 and parsit <> 'I'"
    " and motparcod = parcod order by pardes");
// the loadings having an invoice with an open instalment
const QString kListaCarregamentoTransp = QStringLiteral(
    "select nfpvcarcod, pardes as \"Motorista\" from nf join cpr on nfnum = cprdocnum and nfserie = cprdocserie"
    " and nfparcod = cprparcod and nfempparcod = cprempparcod join cprpg on cprcod = cprpgcprcod and cprempparcod = cprpgcprempparcod and cprpgsta = 'A'"
    " join car on nfpvcarcod = carcod left join par on carparcod = parcod where cast(nfpvcarcod as varchar(254)) like :0"
    " group by nfpvcarcod, pardes having nfpvcarcod > 0 order by nfpvcarcod desc");
// The same text marks a row in column 0 and, in the title of that column, the state left by the
// last "mark all".
const QString kMarcaTranspNF = QStringLiteral("X");

QLabel *rotuloTranspNF(QWidget *pai, const char *nome)
{
    auto *l = new QLabel(pai);
    l->setObjectName(QString::fromLatin1(nome));
    return l;
}

// Text that is empty, zero, negative or not a number clears the label without a query. A code the
// SELECT does not find is meant to leave the label empty too, which shows the user that it is
// unknown or inactive.
void descreverTranspNF(QLineEdit *codigo, QLabel *descricao, const QString &sql)
{
    const int c = codigo->text().trimmed().toInt();
    descricao->setText(c > 0 ? ValorTexto(SelecionarValor(sql, c)).trimmed() : QString());
}

// Shared by the driver of the filter and the new driver, so both boxes accept the same people:
// registered in mot and not in status 'I'.
const QString kDescreveMotoristaTransp =
    QStringLiteral("select pardes from par join mot on motparcod=:0 and parsit<>'I' and motparcod=parcod");
} // namespace

TFormCtrlTranspNF::TFormCtrlTranspNF(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormCtrlTranspNF"));
    setWindowTitle(QStringLiteral("Controle do Transporte de Notas Fiscais [v18.01.10.01]"));
    auto *v = new QVBoxLayout(corpo());
    v->addWidget(CriarBarraCadastro(this, {BotaoAjuda, BotaoSair}));
    LigarBotaoAjuda(this);
    auto *filtros = new QGroupBox(QStringLiteral("Filtros"), this);
    auto *f = new QFormLayout(filtros);
    EditNumero = CriarEditNomeado(this, QStringLiteral("EditNumero"));
    EditSerie = CriarEditNomeado(this, QStringLiteral("EditSerie"));
    EditCliente = CriarEditNomeado(this, QStringLiteral("EditCliente"));
    EditMotorista = CriarEditNomeado(this, QStringLiteral("EditMotorista"));
    EditCarregamento = CriarEditNomeado(this, QStringLiteral("EditCarregamento"));
    LabelCliente = rotuloTranspNF(this, "LabelCliente");
    LabelMotorista = rotuloTranspNF(this, "LabelMotorista");
    auto *numero = new QHBoxLayout;
    numero->addWidget(EditNumero);
    numero->addWidget(new QLabel(QStringLiteral("Série"), this));
    numero->addWidget(EditSerie);
    numero->addWidget(new QLabel(QStringLiteral("Carregamento"), this));
    numero->addWidget(EditCarregamento);
    numero->addWidget(BotaoListaCodigo(this, EditCarregamento, QStringLiteral("bbCarregamento"), [] { return kListaCarregamentoTransp; }));
    f->addRow(QStringLiteral("Número"), numero);
    // This helper captures by reference because it is used only inside the constructor. The lambda
    // given to the list button lives on after it, so that one copies the SQL text.
    const auto linhaCodigo = [&](QLineEdit *codigo, QLabel *descricao, const QString &rotulo, const char *botao, const QString &lista) {
        auto *h = new QHBoxLayout;
        codigo->setMaximumWidth(90);
        h->addWidget(codigo);
        h->addWidget(BotaoListaCodigo(this, codigo, QString::fromLatin1(botao), [lista] { return lista; }));
        h->addWidget(descricao, 1);
        f->addRow(rotulo, h);
    };
    linhaCodigo(EditCliente, LabelCliente, QStringLiteral("Cliente"), "bbCliente", kListaClienteTransp);
    linhaCodigo(EditMotorista, LabelMotorista, QStringLiteral("Motorista"), "bbMotorista", kListaMotoristaTransp);
    ComboValor = new QComboBox(this);
    ComboValor->setObjectName(QStringLiteral("ComboValor"));
    // bbSelQuiClick casts the chosen index straight to TFiltroTransporteNF::Valor, so the order of
    // these items must follow that enumeration. Index 2, "Entre", also decides whether the second
    // value is shown.
    ComboValor->addItems({QStringLiteral("Maior ou igual a :"), QStringLiteral("Inferior a   :"), QStringLiteral("Entre :")});
    EditValor1 = CriarEditNomeado(this, QStringLiteral("EditValor1"));
    EditValor2 = CriarEditNomeado(this, QStringLiteral("EditValor2"));
    LabelE = new QLabel(QStringLiteral("e"), this);
    auto *valor = new QHBoxLayout;
    valor->addWidget(ComboValor);
    valor->addWidget(EditValor1);
    valor->addWidget(LabelE);
    valor->addWidget(EditValor2);
    f->addRow(QStringLiteral("Valor da Nota Fiscal"), valor);
    // The starting dates come from the database, so a workstation with a wrong clock still opens
    // on the server's day.
    const QDate hoje = SelecionarValor(QStringLiteral("select current_date")).toDate();
    DataDe = new QDateEdit(hoje, this);
    DataDe->setObjectName(QStringLiteral("DataDe"));
    DataAte = new QDateEdit(hoje, this);
    DataAte->setObjectName(QStringLiteral("DataAte"));
    cbQualquerData = new QCheckBox(QStringLiteral("Qualquer Data"), this);
    cbQualquerData->setObjectName(QStringLiteral("cbQualquerData"));
    ComboData = new QComboBox(this);
    ComboData->setObjectName(QStringLiteral("ComboData"));
    // As with the value combo, the position is the value sent to the filter: a new kind of date
    // needs the same place here and in TFiltroTransporteNF::Data.
    ComboData->addItems({QStringLiteral("Dt. Lançamento"), QStringLiteral("Dt. Emissão"), QStringLiteral("Dt. Saída")});
    auto *data = new QHBoxLayout;
    data->addWidget(DataDe);
    data->addWidget(DataAte);
    data->addWidget(cbQualquerData);
    data->addWidget(ComboData);
    f->addRow(QStringLiteral("Data"), data);
    ComboOrdem = new QComboBox(this);
    ComboOrdem->setObjectName(QStringLiteral("ComboOrdem"));
    // The index is cast to TFiltroTransporteNF::Ordem, so these items cannot be rearranged on
    // their own.
    ComboOrdem->addItems({QStringLiteral("Dt. Lançamento"), QStringLiteral("Dt. Emissão"), QStringLiteral("Dt. Saída"), QStringLiteral("Parceiro"),
                          QStringLiteral("Carregamento")});
    cbCrescente = new QCheckBox(QStringLiteral("Crescente"), this);
    cbCrescente->setObjectName(QStringLiteral("cbCrescente"));
    cbCrescente->setChecked(true);
    bbSelQui = new QPushButton(QStringLiteral("&Selecionar"), this);
    bbSelQui->setObjectName(QStringLiteral("bbSelQui"));
    auto *ordem = new QHBoxLayout;
    ordem->addWidget(ComboOrdem);
    ordem->addWidget(cbCrescente);
    ordem->addStretch();
    ordem->addWidget(bbSelQui);
    f->addRow(QStringLiteral("Ordenar por"), ordem);
    v->addWidget(filtros);
    // The nine columns have to match the list of texts built in bbSelQuiClick. Column 0 has an
    // empty title because that cell keeps the mark of the whole column.
    GradeNotas = new QTableWidget(0, 9, this);
    GradeNotas->setObjectName(QStringLiteral("GradeNotas"));
    GradeNotas->setHorizontalHeaderLabels({QString(), QStringLiteral("Número"), QStringLiteral("Série"), QStringLiteral("Cliente"),
                                           QStringLiteral("Descrição"), QStringLiteral("Dt de Emissão"), QStringLiteral("Valor"),
                                           QStringLiteral("Carregamento"), QStringLiteral("Motorista")});
    GradeNotas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GradeNotas->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->addWidget(GradeNotas, 1);
    auto *alteracoes = new QGroupBox(QStringLiteral("Alterações"), this);
    auto *a = new QHBoxLayout(alteracoes);
    // This box is separate from EditMotorista: one filters by the present driver, the other names
    // the driver to be written.
    EditNovoMotorista = CriarEditNomeado(this, QStringLiteral("EditNovoMotorista"));
    EditNovoMotorista->setMaximumWidth(90);
    LabelNovoMotorista = rotuloTranspNF(this, "LabelNovoMotorista");
    BitBtn2 = new QPushButton(QStringLiteral("&aplicar"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    // gives the marked invoices the new driver
    protegerAcao(BitBtn2, TDireito::Alterar);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    a->addWidget(new QLabel(QStringLiteral("Motorista"), this));
    a->addWidget(EditNovoMotorista);
    a->addWidget(BotaoListaCodigo(this, EditNovoMotorista, QStringLiteral("bbNovoMotorista"), [] { return kListaMotoristaTransp; }));
    a->addWidget(LabelNovoMotorista, 1);
    a->addWidget(BitBtn2);
    v->addWidget(alteracoes);
    auto *status = new QHBoxLayout;
    PainelQtde = rotuloTranspNF(this, "PainelQtde");
    PainelSelecionadas = rotuloTranspNF(this, "PainelSelecionadas");
    status->addWidget(PainelQtde);
    status->addWidget(new QLabel(QStringLiteral("Notas Selecionadas:"), this));
    status->addWidget(PainelSelecionadas);
    status->addStretch();
    v->addLayout(status);
    resize(980, 690);

    // The second value has a meaning only for "Entre", so it is hidden together with its "e" for
    // the other comparisons. Its text is kept and still goes into the filter.
    const auto alternarEntre = [this] {
        const bool entre = ComboValor->currentIndex() == 2;
        LabelE->setVisible(entre);
        EditValor2->setVisible(entre);
    };
    // Called once by hand, because the signal connected next fires only when the index changes and
    // the combo already stands on its first item.
    alternarEntre();
    connect(ComboValor, &QComboBox::currentIndexChanged, this, alternarEntre);
    connect(BotaoBarra(this, QStringLiteral("tbSair")), &QToolButton::clicked, this, &QWidget::close);
    // Both actions reach the database, and an exception must not leave a Qt slot, so each one runs
    // inside ExecutarTratandoExcecao.
    connect(bbSelQui, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { bbSelQuiClick(); }); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { BitBtn2Click(); }); });
    connect(GradeNotas, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) { AlternarMarca(linha); });
    // The title of the mark column marks or clears all rows; any other title starts a search in
    // its own column. Neither changes the order of the rows.
    connect(GradeNotas->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        if (coluna == 0) MarcarTodos();
        else BuscarNaColunaTabela(GradeNotas, coluna, QStringLiteral("Busca de Documentos"), QStringLiteral("Documento não encontrado."));
    });
    // Space flips an invoice once as the double click does
    TGridCustomizado::DaGrade(GradeNotas)->DefinirColunaMarcacao(0, [this](int linha) { AlternarMarca(linha); }, [this] { MarcarTodos(); });
    // The descriptions are read when editing ends, on Enter or when the box loses focus, and not
    // at each key, which saves a query per digit.
    connect(EditCliente, &QLineEdit::editingFinished, this, [this] {
        descreverTranspNF(EditCliente, LabelCliente, QStringLiteral("select pardes from par join cli on cliparcod=:0 and parsit<>'I' and cliparcod=parcod"));
    });
    connect(EditMotorista, &QLineEdit::editingFinished, this, [this] { descreverTranspNF(EditMotorista, LabelMotorista, kDescreveMotoristaTransp); });
    connect(EditNovoMotorista, &QLineEdit::editingFinished, this,
            [this] { descreverTranspNF(EditNovoMotorista, LabelNovoMotorista, kDescreveMotoristaTransp); });
}

// Runs the selection again from nothing: marks made on the previous result are lost, since every
// row gets new cells.
void TFormCtrlTranspNF::bbSelQuiClick()
{
    TFiltroTransporteNF f;
    f.empresa = EmpresaAtual;
    f.usuario = ParceiroUsuarioLogado;
    // toInt gives 0 for a blank or non-numeric box, so an empty filter and a typed 0 reach the
    // query as the same value.
    f.numero = EditNumero->text().trimmed().toInt();
    f.serie = EditSerie->text();
    f.cliente = EditCliente->text().trimmed().toInt();
    f.motorista = EditMotorista->text().trimmed().toInt();
    f.carregamento = EditCarregamento->text().trimmed().toInt();
    f.tipoData = static_cast<TFiltroTransporteNF::Data>(ComboData->currentIndex());
    f.qualquerData = cbQualquerData->isChecked();
    f.de = DataDe->date();
    f.ate = DataAte->date();
    f.comparacao = static_cast<TFiltroTransporteNF::Valor>(ComboValor->currentIndex());
    f.valor1 = EditValor1->text();
    f.valor2 = EditValor2->text();
    f.ordem = static_cast<TFiltroTransporteNF::Ordem>(ComboOrdem->currentIndex());
    f.crescente = cbCrescente->isChecked();
    // The list is replaced only after the query has succeeded. If it throws, the old m_notas and
    // the old rows are both still there and still match.
    m_notas = ListarNotasTransporte(f);
    // The title goes back to blank with the new rows. With the old mark left there, the first
    // click on it would clear the column instead of marking it.
    GradeNotas->horizontalHeaderItem(0)->setText(QString());
    GradeNotas->setRowCount(int(m_notas.size()));
    for (int l = 0; l < m_notas.size(); ++l) {
        const TNotaTransporte &n = m_notas.at(l);
        // The texts follow the column order, starting with the empty mark cell. Amounts and dates
        // are formatted here because the table holds plain text only; the real values stay in
        // m_notas.
        const QStringList textos{QString(), QString::number(n.nfnum), n.nfserie, QString::number(n.nfparcod), n.cliente,
                                 n.nfdemi.toString(QStringLiteral("dd/MM/yyyy")), FormatarNumero(QStringLiteral("#,#0.00"), n.nfvc),
                                 QString::number(n.nfpvcarcod), n.mot};
        // The table takes ownership of each item and deletes the one it replaces. Column 0 gets an
        // item even though it is blank, and contarMarcadas and MarcarTodos depend on that.
        for (int c = 0; c < textos.size(); ++c) GradeNotas->setItem(l, c, new QTableWidgetItem(textos.at(c)));
    }
    PainelQtde->setText(QStringLiteral("Qtde de Notas: %1").arg(m_notas.size()));
    PainelSelecionadas->setText(QStringLiteral("0"));
}

void TFormCtrlTranspNF::contarMarcadas()
{
    int n = 0;
    // Counts the whole column again instead of adding or taking one, so the number is right after
    // a single change as well as after "mark all". Each row must have an item in column 0, as it
    // is used without a null test.
    for (int l = 0; l < GradeNotas->rowCount(); ++l) n += GradeNotas->item(l, 0)->text() == kMarcaTranspNF ? 1 : 0;
    PainelSelecionadas->setText(QString::number(n));
}

void TFormCtrlTranspNF::AlternarMarca(int linha)
{
    QTableWidgetItem *item = GradeNotas->item(linha, 0);
    // A row outside the table has no item, and the call then changes nothing.
    if (!item) return;
    item->setText(item->text() == kMarcaTranspNF ? QString() : kMarcaTranspNF);
    contarMarcadas();
}

void TFormCtrlTranspNF::MarcarTodos()
{
    QTableWidgetItem *titulo = GradeNotas->horizontalHeaderItem(0);
    // The title decides and not the rows. With five rows, two of them marked, and a blank title,
    // all five become marked and the counter shows 5; the next click clears them all. Unmarking
    // one row by hand leaves the title marked, so the click after that still clears.
    const QString marca = titulo->text() == kMarcaTranspNF ? QString() : kMarcaTranspNF;
    titulo->setText(marca);
    for (int l = 0; l < GradeNotas->rowCount(); ++l) GradeNotas->item(l, 0)->setText(marca);
    contarMarcadas();
}

void TFormCtrlTranspNF::BitBtn2Click()
{
    // The right is asked for again here, although the button is already protected, so the method
    // holds however it is called.
    if (!exigirDireito(TDireito::Alterar)) return;
    if (m_notas.isEmpty()) {
        MostrarMensagem(kMensagemSemNotasAlterar, tmInformacao);
        return;
    }
    // Blank or invalid text converts to 0 and stops here, before the confirmation is shown.
    const int motorista = EditNovoMotorista->text().trimmed().toInt();
    if (motorista <= 0) {
        MostrarMensagem(kMensagemSelecioneMotorista, tmAdvertencia);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja alterar o motorista da(s) nota(s) selecionada(s)?"), tmConfirmacao) != mrYes) return;
    QList<int> marcadas;
    // A row is tied to its invoice only by index, so the loop stops at the shorter of the two.
    // What is collected is nfcod, which is not among the columns on screen, and not the invoice
    // number.
    for (int l = 0; l < GradeNotas->rowCount() && l < m_notas.size(); ++l)
        if (GradeNotas->item(l, 0)->text() == kMarcaTranspNF) marcadas << m_notas.at(l).nfcod;
    AlterarMotoristaNotas(marcadas, motorista, EmpresaAtual, ParceiroUsuarioLogado);
    // The rows still show the former driver, so list and table are emptied together. A second
    // click then ends at the "no invoices" message until a new selection is made.
    m_notas.clear();
    GradeNotas->setRowCount(0);
    PainelQtde->setText(QStringLiteral("Qtde de Notas: 0"));
    PainelSelecionadas->setText(QStringLiteral("0"));
    MostrarMensagem(QStringLiteral("Notas alteradas com sucesso"), tmInformacao);
}
