/*
 * Runs the payroll window in its simple and complete kinds. The base form keeps the head in m_cab
 * and the lines in m_linhas; MostrarLinhas builds the grid from them, LerLinhas reads typed cells
 * back and MostrarValores refreshes the texts in place. The derived forms differ mainly in
 * m_colunas, whose entries either reach a value of the line or calculate one. m_editando says
 * whether typing is allowed, and m_mostrando silences the change signals while code fills the
 * widgets. A payroll starts in Novo or is opened by Buscar, is stored by Gravar and is then
 * generated by Gerar, with TFolhaPagamento reading and writing it.
 */
#include "finance/titles/payroll/ControlesFolha.h"
#include "finance/titles/payroll/FormFolhaPagamento.h"

#include "finance/titles/payroll/MesesFolha.h"
#include "finance/titles/payroll/ServicoGerarFolha.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/AcessoServidor.h"
#include "framework/forms/FormProcesso.h"
#include "framework/forms/Mensagem.h"
#include "framework/forms/Processamento.h"
#include "framework/grid/GridCustomizado.h"
#include "framework/output/RelatorioJasper.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/search/PesquisarCodigo.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include <algorithm>

namespace {

// LerLinhas takes this same text back from the cell, so whatever is added here, such as the
// percent sign, has to be removed there.
QString TextoValorFolha(const Decimal &d, bool percentual)
{
    return d.paraTextoBR(2) + (percentual ? QStringLiteral("%") : QString());
}

} // namespace

// Builds what both kinds share. The grid gets no columns yet, because m_colunas is filled by the
// derived constructors, which call MostrarLinhas themselves afterwards.
TFormFolhaPagamentoBase::TFormFolhaPagamentoBase(TTipoFolha tipo, QWidget *pai) : TFormBase(pai), m_tipo(tipo)
{
    setWindowTitle(QStringLiteral("Manutenção de Folhas de Pagamento"));
    setAttribute(Qt::WA_DeleteOnClose);
    definirKeyPreview(true);
    auto *layout = new QVBoxLayout(corpo());
    auto *barra = new QHBoxLayout;
    tbNovo = CriarBotaoTextoFolha("tbNovo", QStringLiteral("&Novo"), corpo(), barra);
    tbAlterar = CriarBotaoTextoFolha("tbAlterar", QStringLiteral("&Alterar"), corpo(), barra);
    tbGravar = CriarBotaoTextoFolha("tbGravar", QStringLiteral("&Gravar"), corpo(), barra);
    tbExcluir = CriarBotaoTextoFolha("tbExcluir", QStringLiteral("&Excluir"), corpo(), barra);
    tbBuscar = CriarBotaoTextoFolha("tbBuscar", QStringLiteral("&Buscar"), corpo(), barra);
    tbGerar = CriarBotaoTextoFolha("tbGerar", QStringLiteral("G&erar"), corpo(), barra);
    tbImprimir = CriarBotaoTextoFolha("tbImprimir", QStringLiteral("&Imprimir"), corpo(), barra);
    tbSair = CriarBotaoTextoFolha("tbSair", QStringLiteral("&Sair"), corpo(), barra);
    barra->addStretch();
    layout->addLayout(barra);

    auto *cabecalho = new QFormLayout;
    EditAno = new QSpinBox(corpo());
    EditAno->setObjectName(QStringLiteral("EditAno"));
    EditAno->setRange(2000, 2100);
    EditAno->setValue(DataHoraServidor().date().year());
    ComboMes = new QComboBox(corpo());
    ComboMes->setObjectName(QStringLiteral("ComboMes"));
    // This entry takes index 0, which makes the index of the combo equal to the month code: index
    // 3 is month 3, and below 1 no month is chosen. AbrirFolha, NovoMes, MesEscolhido and Gravar
    // use the index as the code without converting it.
    ComboMes->addItem(QStringLiteral("Selecione o Mês"));
    for (int m = 1; m <= 14; ++m) ComboMes->addItem(NomeMesFolha(m));
    DTPVenc = new QDateEdit(corpo());
    DTPVenc->setObjectName(QStringLiteral("DTPVenc"));
    DTPVenc->setCalendarPopup(true);
    EditDescricao = new QLineEdit(corpo());
    EditDescricao->setObjectName(QStringLiteral("EditDescricao"));
    EditDescricao->setMaxLength(80);
    auto *periodo = new QHBoxLayout;
    periodo->addWidget(EditAno);
    periodo->addWidget(ComboMes);
    periodo->addWidget(new QLabel(QStringLiteral("Dt.Vencimento"), corpo()));
    periodo->addWidget(DTPVenc);
    cabecalho->addRow(QStringLiteral("Ano / Mês"), periodo);
    cabecalho->addRow(QStringLiteral("Descrição"), EditDescricao);
    // The charge type belongs to the simple payroll alone. In the complete one these fields are
    // not created, which is why the other methods test EditTC, bbTC and EditTCDes before using
    // them.
    if (m_tipo == TTipoFolha::Simples) {
        EditTC = new QLineEdit(corpo());
        EditTC->setObjectName(QStringLiteral("EditTC"));
        bbTC = new QToolButton(corpo());
        bbTC->setObjectName(QStringLiteral("bbTC"));
        bbTC->setText(QStringLiteral("..."));
        EditTCDes = new QLineEdit(corpo());
        EditTCDes->setObjectName(QStringLiteral("EditTCDes"));
        EditTCDes->setReadOnly(true);
        auto *tc = new QHBoxLayout;
        tc->addWidget(EditTC);
        tc->addWidget(bbTC);
        tc->addWidget(EditTCDes, 1);
        cabecalho->addRow(QStringLiteral("Tipo de Cobrança"), tc);
        VincularLookupCodigo(EditTC, bbTC, QStringLiteral("select tcdes from tc where tccod = :0"),
                             QStringLiteral("select tccod as Código, tcdes as Descrição from tc where tcdes like :0 order by tcdes"), {EditTCDes});
    }
    layout->addLayout(cabecalho);

    auto *grupo = new QGroupBox(m_tipo == TTipoFolha::Simples ? QStringLiteral("Funcionários - F2 para ajustes em percentuais")
                                                              : QStringLiteral("Funcionários"),
                                corpo());
    auto *g = new QVBoxLayout(grupo);
    DBGridFolhaI = new QTableWidget(grupo);
    DBGridFolhaI->setObjectName(QStringLiteral("DBGridFolhaI"));
    DBGridFolhaI->verticalHeader()->hide();
    g->addWidget(DBGridFolhaI);
    layout->addWidget(grupo, 1);
    LabelTotais = new QLabel(corpo());
    LabelTotais->setObjectName(QStringLiteral("LabelTotais"));
    layout->addWidget(LabelTotais);

    // generating the payroll records its payable documents
    protegerAcao(tbGerar, TDireito::Incluir);
    declararSemGravacao(tbImprimir);
    connect(tbNovo, &QToolButton::clicked, this, [this] { Novo(); });
    // Esc while a payroll is typed asks to give it up (the stored one shown again); closing
    // asks to save it first
    declararEdicaoRegistro({.editando = [this] { return m_editando; },
                            .gravar = [this] { return Gravar(); },
                            .desistir = [this] {
                                // Opening the stored payroll again discards what was typed and
                                // ends the edit. A new payroll has code 0 and goes on to the lines
                                // below, which empty the form; so does a saved one that cannot be
                                // opened.
                                if (m_cab.codigo > 0 && AbrirFolha(m_cab.codigo)) return;
                                m_cab = TCabecalhoFolha{};
                                m_editando = false;
                                m_linhas.clear();
                                m_mostrando = true;
                                EditDescricao->clear();
                                if (EditTC) EditTC->clear();
                                if (EditTCDes) EditTCDes->clear();
                                m_mostrando = false;
                                MostrarLinhas();
                            }});
    connect(tbAlterar, &QToolButton::clicked, this, [this] { Alterar(); });
    connect(tbGravar, &QToolButton::clicked, this, [this] { Gravar(); });
    connect(tbExcluir, &QToolButton::clicked, this, [this] { Excluir(); });
    connect(tbBuscar, &QToolButton::clicked, this, [this] { Buscar(); });
    connect(tbGerar, &QToolButton::clicked, this, [this] { Gerar(); });
    connect(tbImprimir, &QToolButton::clicked, this, [this] { Imprimir(); });
    connect(tbSair, &QToolButton::clicked, this, &QWidget::close);
    connect(ComboMes, &QComboBox::currentIndexChanged, this, [this] { MesEscolhido(); });
    connect(EditAno, &QSpinBox::valueChanged, this, [this] { MesEscolhido(); });
    // a value typed or a box ticked changes that line in place: the grid keeps its row and
    // column (a rebuilt grid would send Down and Space to its first row)
    connect(DBGridFolhaI, &QTableWidget::itemChanged, this, [this] {
        // Filling cells from code raises itemChanged too. Without this test LerLinhas would read a
        // grid only partly built, and the refresh would set itself off again.
        if (m_mostrando) return;
        // Read first, then refresh: the calculated columns take their values from the lines, so
        // they follow a typed cell only once it has reached its line.
        LerLinhas();
        MostrarValores();
    });
    // the marks: a click on the box, Space on it (or Down then Space), a double click on the
    // row, the title for all; only while the payroll is typed
    TGridCustomizado::DaGrade(DBGridFolhaI)->DefinirColunaMarcacao(
        0,
        [this](int linha) {
            // The box carries the checkable flag only while the payroll is being edited, so this
            // test also keeps Space from marking a payroll that is just shown. Changing the box
            // raises itemChanged, which updates the line and the totals.
            if (QTableWidgetItem *marca = DBGridFolhaI->item(linha, 0); marca && (marca->flags() & Qt::ItemIsUserCheckable))
                marca->setCheckState(marca->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        },
        [this] {
            if (!m_editando || m_linhas.isEmpty()) return;
            // One unmarked line is enough to mark all; only when every line is marked does the
            // click unmark them. With 2 of 3 lines marked, the first click marks the third and the
            // next one clears all three.
            const bool marcar = std::any_of(m_linhas.cbegin(), m_linhas.cend(), [](const TLinhaFolha &l) { return !l.marcada; });
            for (TLinhaFolha &l : m_linhas) l.marcada = marcar;
            // Each box changed would otherwise run LerLinhas, which would read the boxes not yet
            // changed back over the marks just set in m_linhas.
            m_mostrando = true;
            for (int r = 0; r < DBGridFolhaI->rowCount(); ++r)
                if (QTableWidgetItem *marca = DBGridFolhaI->item(r, 0)) marca->setCheckState(marcar ? Qt::Checked : Qt::Unchecked);
            m_mostrando = false;
            MostrarValores();
        });
    resize(1200, 680);
}

QList<TLinhaFolha> TFormFolhaPagamentoBase::Linhas() const { return m_linhas; }

// Shows a saved payroll and ends any edit in progress, which is why Gravar, Gerar and the giving
// up of an edit come back through here. The head is read into a local first, so a code that does
// not exist returns false and leaves the payroll on screen as it was.
bool TFormFolhaPagamentoBase::AbrirFolha(int codigo)
{
    try {
        TCabecalhoFolha c;
        const TFolhaPagamento folha(m_tipo);
        if (!folha.AbrirFolha(codigo, c)) return false;
        m_cab = c;
        m_editando = false;
        m_mostrando = true;
        EditAno->setValue(c.ano);
        ComboMes->setCurrentIndex(c.mes);
        DTPVenc->setDate(c.vencimento);
        EditDescricao->setText(c.descricao);
        if (EditTC) EditTC->setText(c.cobranca > 0 ? QString::number(c.cobranca) : QString());
        if (EditTCDes)
            EditTCDes->setText(ValorTexto(SelecionarValor(QStringLiteral("select tcdes from folha join tc on tccod = folhatccod where folhacod = :0"),
                                                          c.codigo)));
        m_mostrando = false;
        // Loaded with the payroll's own code, so these are its stored lines; MesEscolhido passes 0
        // instead and gets the lines for a new one.
        m_linhas = folha.CarregarFuncionarios(c.mes, c.ano, c.codigo);
        MostrarLinhas();
        return true;
    } catch (const Excecao &e) {
        // The exception may have come while the fields were being filled. Left set, the flag would
        // keep itemChanged and MesEscolhido from reacting from then on.
        m_mostrando = false;
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
}

// Lets the user choose one of the months still available and starts a payroll for it. The local
// QLineEdit is never shown; it only receives the answer of the search, such as "2024 - 03", which
// LerMesDisponivel splits into year and month. Cancelling the search, or an answer that cannot be
// read, leaves the present payroll alone.
void TFormFolhaPagamentoBase::Novo()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    QLineEdit cod;
    if (!PesquisarCodigo(nullptr, {&cod}, {}, SqlMesesDisponiveisFolha(), false, true, false)) return;
    int ano = 0, mes = 0;
    if (!LerMesDisponivel(cod.text(), ano, mes)) return;
    NovoMes(ano, mes);
}

// Starts a new payroll for a given year and month code. The empty head and m_editando have to be
// set before MesEscolhido is called, since that method returns at once for a saved payroll or
// outside an edit.
void TFormFolhaPagamentoBase::NovoMes(int ano, int mesCodigo)
{
    if (!exigirDireito(TDireito::Incluir)) return;
    m_cab = TCabecalhoFolha{};
    m_editando = true;
    // Setting year and month could raise up to two signals, each loading the employees, or none
    // when the values are already the ones shown. With the signals ignored, the explicit call at
    // the end loads them exactly once.
    m_mostrando = true;
    EditAno->setValue(ano);
    ComboMes->setCurrentIndex(mesCodigo);
    if (EditTC) EditTC->clear();
    if (EditTCDes) EditTCDes->clear();
    m_mostrando = false;
    MesEscolhido();
}

void TFormFolhaPagamentoBase::Buscar()
{
    // A search during an edit would replace the typed lines, so it is refused here as well as
    // through the disabled button.
    if (m_editando) return;
    QLineEdit codigo;
    if (!PesquisarCodigo(nullptr, {&codigo}, {}, SqlBuscaFolhas(), false, true, false)) return;
    // A text that is no number becomes 0 and opens nothing.
    if (codigo.text().toInt() > 0 && AbrirFolha(codigo.text().toInt())) EditAno->setFocus();
}

// Puts a saved, open payroll into edit. The status tested is the one read when the payroll was
// opened.
void TFormFolhaPagamentoBase::Alterar()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (m_cab.codigo <= 0 || m_cab.status != QLatin1String("A")) return;
    m_editando = true;
    // The grid has to be built again because permission to type is kept in the flags of each cell,
    // which are set there.
    MostrarLinhas();
}

// Loads the employees for the year and month of a payroll not yet saved and proposes its due date
// and description. Lines already typed are replaced. The first test leaves out changes made by
// code, payrolls merely shown and those already stored, whose lines must not be exchanged for the
// register's defaults.
void TFormFolhaPagamentoBase::MesEscolhido()
{
    if (m_mostrando || !m_editando || m_cab.codigo > 0) return;
    const int mes = ComboMes->currentIndex();
    if (mes < 1) {
        m_linhas.clear();
    } else {
        m_linhas = TFolhaPagamento(m_tipo).CarregarFuncionarios(mes, EditAno->value(), 0);
        // Month codes run to 14, so the code is turned into a calendar month before a date is made
        // from it.
        DTPVenc->setDate(VencimentoFolha(EditAno->value(), MesCalendarioFolha(mes)));
        EditDescricao->setText(DescricaoFolha(mes, EditAno->value()).toUpper());
    }
    MostrarLinhas();
}

// Builds the whole grid anew from m_linhas, with the flags of each cell set for the present mode.
// It is needed when the lines, the columns or the mode change; after a typed value MostrarValores
// is enough and keeps the current cell. The table owns its items: clear deletes the old ones and
// setItem takes over the new.
void TFormFolhaPagamentoBase::MostrarLinhas()
{
    m_mostrando = true;
    DBGridFolhaI->clear();
    const bool completa = m_tipo == TTipoFolha::Completa;
    // The number of columns ahead of the value columns: mark, company, code and name in the
    // complete payroll, the same without company in the simple one. The code is therefore at
    // m_fixas - 2, the name at m_fixas - 1, value column c at m_fixas + c and the observation
    // last. LerLinhas and MostrarValores count in the same way.
    m_fixas = completa ? 4 : 3;
    QStringList titulos{QStringLiteral(" ")};
    if (completa) titulos << QStringLiteral("Empresa");
    titulos << QStringLiteral("Cód.Func") << QStringLiteral("Funcionário");
    for (const TColunaFolha &c : m_colunas) titulos << c.titulo;
    titulos << QStringLiteral("Observação");
    DBGridFolhaI->setColumnCount(int(titulos.size()));
    DBGridFolhaI->setHorizontalHeaderLabels(titulos);
    DBGridFolhaI->setRowCount(int(m_linhas.size()));
    for (int r = 0; r < m_linhas.size(); ++r) {
        // Not const, because valor returns a reference through which the line can also be written
        // and so asks for a line it may change.
        TLinhaFolha &l = m_linhas[r];
        auto *marca = new QTableWidgetItem;
        marca->setFlags(Qt::ItemIsEnabled | (m_editando ? Qt::ItemIsUserCheckable : Qt::NoItemFlags));
        marca->setCheckState(l.marcada ? Qt::Checked : Qt::Unchecked);
        DBGridFolhaI->setItem(r, 0, marca);
        if (completa) {
            auto *empresa = new QTableWidgetItem(QString::number(l.empresa));
            empresa->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            DBGridFolhaI->setItem(r, 1, empresa);
        }
        auto *codigo = new QTableWidgetItem(QString::number(l.funcionario));
        codigo->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        DBGridFolhaI->setItem(r, m_fixas - 2, codigo);
        auto *nome = new QTableWidgetItem(l.nome);
        nome->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        DBGridFolhaI->setItem(r, m_fixas - 1, nome);
        for (int c = 0; c < m_colunas.size(); ++c) {
            const TColunaFolha &col = m_colunas[c];
            // A column has either valor, which reaches the stored value, or calculo, which works
            // it out from the line. An empty valor thus marks the calculated columns, which never
            // become editable.
            const Decimal v = col.valor ? col.valor(l) : col.calculo(l);
            auto *item = new QTableWidgetItem(TextoValorFolha(v, col.percentual));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | (m_editando && col.valor ? Qt::ItemIsEditable : Qt::NoItemFlags));
            DBGridFolhaI->setItem(r, m_fixas + c, item);
        }
        auto *obs = new QTableWidgetItem(l.obs);
        obs->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | (m_editando ? Qt::ItemIsEditable : Qt::NoItemFlags));
        DBGridFolhaI->setItem(r, int(titulos.size()) - 1, obs);
    }
    // every caption whole, the name wide, the observation taking the room left over
    QHeaderView *cabecalho = DBGridFolhaI->horizontalHeader();
    const QFontMetrics medida(cabecalho->font());
    // Stops before the last column, which takes the remaining width through the stretch set below.
    for (int c = 0; c + 1 < titulos.size(); ++c) {
        const int largura = medida.horizontalAdvance(titulos.at(c)) + 2 * medida.averageCharWidth() + 12;
        // The mark column is fixed at 28 pixels, the name gets at least 40 average characters and
        // the others at least 90 pixels, each of these wider if its caption needs it.
        DBGridFolhaI->setColumnWidth(c, c == m_fixas - 1 ? std::max(largura, 40 * medida.averageCharWidth()) : c == 0 ? 28 : std::max(largura, 90));
    }
    cabecalho->setStretchLastSection(true);
    m_mostrando = false;
    AtualizarEstado();
    AtualizarTotais();
}

// Rewrites only the value cells whose text differs, leaving items, selection and current cell in
// place. This also tidies what was typed: "500,5" becomes "500,50", and a text that could not be
// read gives way to the value the line still has.
void TFormFolhaPagamentoBase::MostrarValores()
{
    m_mostrando = true;
    for (int r = 0; r < m_linhas.size() && r < DBGridFolhaI->rowCount(); ++r) {
        const TLinhaFolha &l = m_linhas[r];
        for (int c = 0; c < m_colunas.size(); ++c) {
            const TColunaFolha &col = m_colunas[c];
            QTableWidgetItem *item = DBGridFolhaI->item(r, m_fixas + c);
            const QString texto = TextoValorFolha(col.valor ? col.valor(m_linhas[r]) : col.calculo(l), col.percentual);
            if (item && item->text() != texto) item->setText(texto);
        }
    }
    m_mostrando = false;
    AtualizarTotais();
}

// Copies marks, typed values and observations from the grid into m_linhas, row by row in the order
// MostrarLinhas wrote them. It relies on the grid not being sorted or rearranged in between.
void TFormFolhaPagamentoBase::LerLinhas()
{
    for (int r = 0; r < m_linhas.size() && r < DBGridFolhaI->rowCount(); ++r) {
        TLinhaFolha &l = m_linhas[r];
        l.marcada = DBGridFolhaI->item(r, 0) && DBGridFolhaI->item(r, 0)->checkState() == Qt::Checked;
        for (int c = 0; c < m_colunas.size(); ++c) {
            // Calculated columns have nowhere to be stored; their text is only a result.
            if (!m_colunas[c].valor) continue;
            const QTableWidgetItem *item = DBGridFolhaI->item(r, m_fixas + c);
            if (!item) continue;
            QString texto = item->text().trimmed().remove(u'%');
            // With a comma present the dots are thousands separators: "1.234,56" becomes
            // "1234.56". Without one the text is left as it is, so "12.5" keeps its dot as the
            // decimal point.
            if (texto.contains(u',')) texto = texto.remove(u'.').replace(u',', u'.');
            Decimal d;
            // Text that tentarLer refuses leaves the value of the line as it was.
            if (Decimal::tentarLer(texto, d)) m_colunas[c].valor(l) = d;
        }
        if (const QTableWidgetItem *obs = DBGridFolhaI->item(r, DBGridFolhaI->columnCount() - 1)) l.obs = obs->text();
    }
}

// Sets the buttons and fields from two facts, whether an edit is in progress and whether the
// payroll shown is saved and open. MostrarLinhas calls it, so a change of m_cab or m_editando
// takes effect on screen once the lines are shown again.
void TFormFolhaPagamentoBase::AtualizarEstado()
{
    const bool salva = m_cab.codigo > 0;
    // The status alone would not do: an empty head also starts with "A", and only the code tells
    // that nothing is stored yet.
    const bool aberta = salva && m_cab.status == QLatin1String("A");
    tbNovo->setEnabled(!m_editando);
    tbGravar->setEnabled(m_editando);
    tbGerar->setEnabled(!m_editando && aberta);
    tbAlterar->setEnabled(!m_editando && aberta);
    tbExcluir->setEnabled(!m_editando && aberta);
    // year and month come from the available months chosen by "&Novo"
    EditAno->setEnabled(false);
    ComboMes->setEnabled(false);
    tbBuscar->setEnabled(!m_editando);
    DTPVenc->setEnabled(m_editando);
    EditDescricao->setReadOnly(!m_editando);
    if (EditTC) EditTC->setReadOnly(!m_editando);
    if (bbTC) bbTC->setEnabled(m_editando);
}

void TFormFolhaPagamentoBase::AtualizarTotais()
{
    auto texto = [](const QList<QPair<QString, Decimal>> &totais) {
        QStringList partes;
        for (const auto &t : totais) partes << t.first + u' ' + t.second.paraTextoBR(2);
        return partes.join(QStringLiteral("    "));
    };
    if (m_tipo == TTipoFolha::Simples) {
        // the saved marked lines, read again whenever a payroll is shown: typing moves nothing
        const QList<Decimal> t = m_cab.codigo > 0 ? TFolhaPagamento(m_tipo).TotaisSalvos(m_cab.codigo) : QList<Decimal>(6, Decimal(0));
        // The positions follow the order in which TotaisSalvos gives its totals. A payroll not yet
        // saved uses a list of six zeros, so the same indexes hold.
        LabelTotais->setText(texto({{QStringLiteral("Total Salário:"), t[0]},
                                    {QStringLiteral("Total Adicional:"), t[1]},
                                    {QStringLiteral("Total Ajuda de Custo:"), t[2]},
                                    {QStringLiteral("Total Desconto:"), t[3]},
                                    {QStringLiteral("Total Adiantamento:"), t[4]},
                                    {QStringLiteral("Total Salário Líquido:"), t[5]}}));
        return;
    }
    // The complete payroll is summed from the lines in memory, so its totals change with each
    // value typed and each mark set. Unmarked lines are left out.
    Decimal salario, recebimentos, descontos, liquido, adiantamentos;
    for (const TLinhaFolha &l : m_linhas) {
        if (!l.marcada) continue;
        const TPoliticaFolhaPagamentoCompleta p(l.completa);
        salario += l.completa.salario;
        recebimentos += p.Recebimentos().Total();
        descontos += p.TotalDescontos();
        adiantamentos += l.adiantamentos;
        // The net salary is added unrounded and rounded only when the total is written, so the
        // total can differ by a cent from the sum of the figures shown: two lines of 10,004 show
        // 10,00 each and total 20,01.
        liquido += SalarioLiquidoFolha(m_tipo, l);
    }
    LabelTotais->setText(texto({{QStringLiteral("Total Salário:"), salario},
                                {QStringLiteral("Total Recebimentos:"), recebimentos},
                                {QStringLiteral("Total Descontos:"), descontos},
                                {QStringLiteral("Total Adiantamento:"), adiantamentos},
                                {QStringLiteral("Total Salário Líquido:"), liquido}}));
}

// Stores the payroll and returns true only when it has been written; the closing of the window
// goes through this result. Without perguntar the confirmation is left out. A refused right, a
// negative answer or an error returns false with the edit still open and the typed lines kept.
bool TFormFolhaPagamentoBase::Gravar(bool perguntar)
{
    if (!exigirDireito(m_cab.codigo > 0 ? TDireito::Alterar : TDireito::Incluir)) return false;
    if (!m_editando) return false;
    if (perguntar && MostrarMensagem(QStringLiteral("Tem certeza que deseja salvar esta Folha de Pagamento?"), tmConfirmacao) != mrYes) return false;
    try {
        // Raised as an Excecao so that it takes the same way out as a refusal by TFolhaPagamento:
        // a warning, and back to the form.
        if (ComboMes->currentIndex() < 1) throw Excecao(QStringLiteral("Selecione o Mês"));
        LerLinhas();
        // Works on a copy, as TFolhaPagamento::Gravar enters the new code in the head it is given.
        // If the writing fails, m_cab keeps its former code, so a new payroll still counts as new
        // at the next attempt.
        TCabecalhoFolha c = m_cab;
        c.mes = ComboMes->currentIndex();
        c.ano = EditAno->value();
        c.vencimento = DTPVenc->date();
        c.descricao = EditDescricao->text().trimmed().toUpper();
        if (EditTC) c.cobranca = EditTC->text().trimmed().toInt();
        TFolhaPagamento(m_tipo).Gravar(c, m_linhas);
        m_cab = c;
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    m_editando = false;
    // Shows what was actually stored, and gives the simple payroll its totals, which are read from
    // the saved lines.
    AbrirFolha(m_cab.codigo);
    return true;
}

// Deletes the payroll shown after a confirmation and empties the form. The status is not tested
// here but inside TFolhaPagamento::Excluir; a refusal arrives as an Excecao and leaves the payroll
// on screen.
void TFormFolhaPagamentoBase::Excluir()
{
    if (!exigirDireito(TDireito::Excluir)) return;
    if (m_cab.codigo <= 0) return;
    if (MostrarMensagem(QStringLiteral("Deseja realmente excluir a Folha de Pagamento \"") + m_cab.descricao + QStringLiteral("\"?"), tmExclusao) != mrYes)
        return;
    try {
        TFolhaPagamento(m_tipo).Excluir(m_cab.codigo);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return;
    }
    // Back to code 0, so the refresh below disables altering, deleting and generating.
    m_cab = TCabecalhoFolha{};
    m_linhas.clear();
    MostrarLinhas();
}

void TFormFolhaPagamentoBase::Gerar(bool perguntar)
{
    if (!exigirDireito(TDireito::Incluir)) return;
    // The service is given only the code and so works from what is stored; during an edit the
    // typed values would not be part of it.
    if (m_cab.codigo <= 0 || m_editando) return;
    if (perguntar && MostrarMensagem(QStringLiteral("Tem certeza que deseja gerar esta Folha de Pagamento?"), tmConfirmacao) != mrYes) return;
    // Code and kind are copied so that the process captures plain values and does not reach into
    // the form while it runs.
    const int codigo = m_cab.codigo;
    const TTipoFolha tipo = m_tipo;
    try {
        TProcessamento([codigo, tipo] {
            std::unique_ptr<TServicoGerarFolhaBase> servico;
            if (tipo == TTipoFolha::Simples) servico = std::make_unique<TServicoGerarFolhaPagamento>(codigo);
            else servico = std::make_unique<TServicoGerarFolhaPagamentoCompleta>(codigo);
            // Has to be connected before Gerar starts, or the lines the service reports would not
            // reach the process window.
            servico->Registrar = [](const QString &texto, int tipoLinha) { RegistrarProcesso(texto, tipoLinha); };
            servico->Gerar();
        }, this).Executar();
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return;
    }
    // Generating may have changed the stored head, so it is read again to bring the status and the
    // buttons up to date. A failed run has returned above and does not get here.
    AbrirFolha(codigo);
    MostrarMensagem(QStringLiteral("Folha de Pagamento: \"") + m_cab.descricao + QStringLiteral("\" gerada com sucesso."), tmInformacao);
}

// F2 is used up here in both kinds of payroll and does not reach the base form; the simple payroll
// answers it with the percentage adjustment.
void TFormFolhaPagamentoBase::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    if (tecla == Qt::Key_F2) {
        TeclaF2();
        tecla = 0;
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}

// ------------------------------------------------------------------ simple payroll

TFormFolhaPagamento::TFormFolhaPagamento(QWidget *pai) : TFormFolhaPagamentoBase(TTipoFolha::Simples, pai)
{
    setObjectName(QStringLiteral("FormFolhaPagamento"));
    // Each entry gives the caption, the access to the typed value and the calculation, one of the
    // last two being empty. The caption does not always match the field: "Adicional Variável"
    // writes ajudaCusto. Advances can be typed here, and the net salary is the only calculated
    // column.
    m_colunas = {
        {QStringLiteral("Salário Base"), [](TLinhaFolha &l) -> Decimal & { return l.salario; }, {}},
        {QStringLiteral("Adicional Fixo"), [](TLinhaFolha &l) -> Decimal & { return l.adicional; }, {}},
        {QStringLiteral("Adicional Variável"), [](TLinhaFolha &l) -> Decimal & { return l.ajudaCusto; }, {}},
        {QStringLiteral("Desconto"), [](TLinhaFolha &l) -> Decimal & { return l.desconto; }, {}},
        {QStringLiteral("Adiantamentos"), [](TLinhaFolha &l) -> Decimal & { return l.adiantamentos; }, {}},
        {QStringLiteral("Salário Liq."), {}, [](const TLinhaFolha &l) { return SalarioLiquidoFolha(TTipoFolha::Simples, l); }},
    };
    // The columns are known only now, so this first call gives the still empty grid its headings.
    MostrarLinhas();
}

void TFormFolhaPagamento::TeclaF2()
{
    // Turns the grid column into an index of m_colunas. The mark, code and name columns, and no
    // current cell (-1), give a negative index; the observation gives an index equal to the size.
    // Both are refused by the next test.
    const int coluna = DBGridFolhaI->currentColumn() - m_fixas;
    if (!m_editando || coluna < 0 || coluna >= m_colunas.size() || !m_colunas[coluna].valor) return;
    bool ok = false;
    const QString resposta = QInputDialog::getText(this, QStringLiteral("Ajuste em percentual"),
                                                   QStringLiteral("Informe o valor do ajuste em percentual para o campo ") +
                                                       m_colunas[coluna].titulo + u'.',
                                                   QLineEdit::Normal, QString(), &ok);
    if (ok) AjustarPercentual(coluna + m_fixas, resposta);
}

// Raises or lowers one column by a percentage in every line, marked or not. With 1000 in the cell,
// "10" gives 1000 * 10 / 100 + 1000 = 1100 and "-5" gives 950. Applying it twice compounds: 10 and
// again 10 make 1210.
void TFormFolhaPagamento::AjustarPercentual(int coluna, const QString &resposta)
{
    const int c = coluna - m_fixas;
    if (!m_editando || c < 0 || c >= m_colunas.size() || !m_colunas[c].valor) return;
    // Takes the cells into the lines first, so that the percentage is applied to what the grid
    // shows.
    LerLinhas();
    Decimal p;
    // An answer that cannot be read counts as 0 percent, which leaves the values as they are.
    if (!Decimal::tentarLer(QString(resposta).trimmed().replace(u',', u'.'), p)) p = Decimal(0);
    for (TLinhaFolha &l : m_linhas) {
        Decimal &v = m_colunas[c].valor(l);
        v = v * p / Decimal(100) + v;
    }
    MostrarLinhas();
}

// ------------------------------------------------------------------ complete payroll

TFormFolhaPagamentoCompleta::TFormFolhaPagamentoCompleta(QWidget *pai) : TFormFolhaPagamentoBase(TTipoFolha::Completa, pai)
{
    setObjectName(QStringLiteral("FormFolhaPagamentoCompleta"));
    // Turns a member of TValoresFolhaCompleta into the access function a typed column needs; the
    // reference it returns leads into the line itself, so LerLinhas writes straight through it.
    auto campo = [](Decimal TValoresFolhaCompleta::*m) {
        return std::function<Decimal &(TLinhaFolha &)>([m](TLinhaFolha &l) -> Decimal & { return l.completa.*m; });
    };
    // Does the same for a calculation of the policy. The policy is built from the line's values at
    // each call, so the result follows the last value typed. Results that lie one step further,
    // under Recebimentos or Descontos, cannot be named by such a pointer and have lambdas of their
    // own below.
    auto calculo = [](Decimal (TPoliticaFolhaPagamentoCompleta::*f)() const) {
        return std::function<Decimal(const TLinhaFolha &)>([f](const TLinhaFolha &l) { return (TPoliticaFolhaPagamentoCompleta(l.completa).*f)(); });
    };
    using V = TValoresFolhaCompleta;
    using P = TPoliticaFolhaPagamentoCompleta;
    // A final true marks a percentage, shown with "%" and stored without it. "Salário Civil" is
    // kept on the line itself and not among the completa values, hence its own lambda. Advances
    // have no valor here, so unlike in the simple payroll they are shown but cannot be typed.
    m_colunas = {
        {QStringLiteral("Salário"), campo(&V::salario), {}},
        {QStringLiteral("Salário Civil"), [](TLinhaFolha &l) -> Decimal & { return l.salarioCivil; }, {}},
        {QStringLiteral("R$ Descanso Rem."), campo(&V::descansoRemunerado), {}},
        {QStringLiteral("R$ Comissão"), campo(&V::comissao), {}},
        {QStringLiteral("Salário Família"), campo(&V::salarioFamilia), {}},
        {QStringLiteral("Gratificação"), campo(&V::gratificacao), {}},
        {QStringLiteral("Quinquênio"), campo(&V::quinquenio), {}},
        {QStringLiteral("R$ Ajuda Custo"), campo(&V::ajudaCusto), {}},
        {QStringLiteral("% Insalubridade"), campo(&V::percInsalubridade), {}, true},
        {QStringLiteral("R$ Insalubridade"), {}, [](const TLinhaFolha &l) { return TPoliticaFolhaPagamentoCompleta(l.completa).Recebimentos().ValorInsalubridade(); }},
        {QStringLiteral("Vl.Hora.Extra"), campo(&V::horaExtra), {}},
        {QStringLiteral("Vl.Assiduidade"), campo(&V::assiduidade), {}},
        {QStringLiteral("Vl.Adic.Noturno"), campo(&V::adicionalNoturno), {}},
        {QStringLiteral("R$ Falta"), campo(&V::faltas), {}},
        {QStringLiteral("% INSS"), campo(&V::percINSS), {}, true},
        {QStringLiteral("R$ INSS"), {}, calculo(&P::ValorINSS)},
        {QStringLiteral("% INSS Empregador"), campo(&V::percINSSEmpregador), {}, true},
        {QStringLiteral("R$ INSS Empregador"), {}, calculo(&P::ValorINSSEmpregador)},
        {QStringLiteral("% VT. Desc"), campo(&V::percValeTransporte), {}, true},
        {QStringLiteral("R$ VT. Desc"), {}, [](const TLinhaFolha &l) { return TPoliticaFolhaPagamentoCompleta(l.completa).Descontos().ValorValeTransporte(); }},
        {QStringLiteral("Vl VT Empregador"), campo(&V::valeTransporteEmpregador), {}},
        {QStringLiteral("% VR. Desc"), campo(&V::percValeRefeicao), {}, true},
        {QStringLiteral("R$ VR. Desc"), {}, [](const TLinhaFolha &l) { return TPoliticaFolhaPagamentoCompleta(l.completa).Descontos().ValorValeRefeicao(); }},
        {QStringLiteral("Vl VR Empregador"), campo(&V::valeRefeicaoEmpregador), {}},
        {QStringLiteral("% VA. Desc"), campo(&V::percValeAlimentacao), {}, true},
        {QStringLiteral("R$ VA. Desc"), {}, [](const TLinhaFolha &l) { return TPoliticaFolhaPagamentoCompleta(l.completa).Descontos().ValorValeAlimentacao(); }},
        {QStringLiteral("Vl VA Empregador"), campo(&V::valeAlimentacaoEmpregador), {}},
        {QStringLiteral("R$ Sindicato"), campo(&V::mensalidadeSindical), {}},
        {QStringLiteral("Adiantamentos"), {}, [](const TLinhaFolha &l) { return l.adiantamentos; }},
        {QStringLiteral("R$ Dedução IRRF"), campo(&V::deducaoIRRF), {}},
        {QStringLiteral("R$ Pensão Alim."), campo(&V::pensaoAlimenticia), {}},
        {QStringLiteral("R$ Depend IRRF"), campo(&V::dependentesIRRF), {}},
        {QStringLiteral("% IRRF"), campo(&V::percIRRF), {}, true},
        {QStringLiteral("R$ IRRF"), {}, calculo(&P::ValorIRRF)},
        {QStringLiteral("Salário Líquido"), {}, [](const TLinhaFolha &l) { return SalarioLiquidoFolha(TTipoFolha::Completa, l); }},
        {QStringLiteral("% FGTS"), campo(&V::percFGTS), {}, true},
        {QStringLiteral("R$ FGTS"), {}, calculo(&P::ValorFGTS)},
    };
    MostrarLinhas();
}

// Prints the payroll from its code alone, so values typed but not yet saved do not appear. A
// payroll without a code has nothing to print and brings up the message instead.
void TFormFolhaPagamentoBase::Imprimir()
{
    if (m_cab.codigo <= 0) {
        MostrarMensagem(QStringLiteral("Informe a folha de pagamento."), tmInformacao);
        return;
    }
    const bool simples = m_tipo == TTipoFolha::Simples;
    // Each kind has its own report, and the two name their code parameter differently, so report
    // and parameter have to be chosen together.
    TRelatorioVisualizador r(simples ? QStringLiteral("zb_folha_pagamento") : QStringLiteral("zb_folha_pagamento_completa"));
    r.AdicionarParametroInteiro(simples ? QStringLiteral("P_FCOD") : QStringLiteral("P_FOLHACOD"), m_cab.codigo);
    try {
        r.Visualizar(0);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}
