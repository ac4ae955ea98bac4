/*
 * Turns a TDefinicaoJanelaRelatorio into a working report window with filter controls, a format
 * choice and print buttons. The constructor moves the definition into m_definicao, and
 * criarFiltros fills six parallel lists, indexed like m_definicao.filtros, that the later methods
 * read. On print, imprimir validates the filters and sends the values to the print manager when
 * operacao is filled, otherwise to the report viewer. ValoresFiltros reads the widgets and
 * ParametrosFiltros turns those values into pairs. Derived windows adjust the controls in their
 * own constructors, after this one has ended.
 */
#include "reports/windows/FormRelatorioParametros.h"

#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/RelatorioJasper.h"
#include "framework/search/CriadorLookup.h"
#include "framework/session/Sessao.h"
#include "framework/forms/AberturaJanelas.h"
#include "framework/grid/GradeAutoEdicao.h"
#include "reports/windows/ClassificacaoRelatorio.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QSpinBox>

#include <limits>
#include <QRadioButton>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

TFormRelatorioParametros::TFormRelatorioParametros(TDefinicaoJanelaRelatorio definicao, QWidget *pai)
    : TFormBase(pai), m_definicao(std::move(definicao))
{
    // Closing the window deletes it, so it has to be created with new, and a plain pointer kept to
    // it is dead after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(m_definicao.titulo);
    definirKeyPreview(true);
    auto *layout = LayoutJanela = new QVBoxLayout(corpo());
    layout->setContentsMargins(4, 4, 4, 4);
    // With an empty cabecalho the heading is made from title and version: "Relatório X" and "v1.2"
    // give "RELATÓRIO X [v1.2]".
    Panel5 = new QLabel(m_definicao.cabecalho.isEmpty() ? m_definicao.titulo.toUpper() + QStringLiteral(" [") + m_definicao.versao + u']'
                                                        : m_definicao.cabecalho,
                        corpo());
    Panel5->setObjectName(QStringLiteral("Panel5"));
    QFont fonte = Panel5->font();
    fonte.setBold(true);
    Panel5->setFont(fonte);
    layout->addWidget(Panel5);
    GroupBoxFiltros = new QGroupBox(QStringLiteral("Filtros"), corpo());
    GroupBoxFiltros->setObjectName(QStringLiteral("GroupBoxFiltros"));
    layout->addWidget(GroupBoxFiltros, 1);
    auto *comando = LayoutComando = new QHBoxLayout;
    bbImprimir = new QPushButton(QStringLiteral("&Imprimir"), corpo());
    bbImprimir->setObjectName(QStringLiteral("bbImprimir"));
    rgFormato = new QGroupBox(QStringLiteral("Formato"), corpo());
    rgFormato->setObjectName(QStringLiteral("rgFormato"));
    BotoesFormato = new QButtonGroup(this);
    auto *formatos = new QHBoxLayout(rgFormato);
    for (int i = 0; i < m_definicao.formatos.size(); ++i) {
        auto *b = new QRadioButton(m_definicao.formatos.at(i), rgFormato);
        // The button's id is its index in formatos. Formato and the formatoVariante test in
        // NomeRelatorio both depend on this.
        BotoesFormato->addButton(b, i);
        formatos->addWidget(b);
    }
    // A definition without formats has no button 0. Nothing is checked then, and Formato treats
    // the resulting -1 as item 0.
    if (auto *b = BotoesFormato->button(0)) b->setChecked(true);
    comando->addWidget(bbImprimir);
    if (!m_definicao.segundoBotao.isEmpty()) {
        bbImprimirSegundo = new QPushButton(m_definicao.segundoBotao, corpo());
        bbImprimirSegundo->setObjectName(QStringLiteral("bbImprimirDet"));
        comando->addWidget(bbImprimirSegundo);
        connect(bbImprimirSegundo, &QPushButton::clicked, this, [this] { bbImprimirSegundoClick(); });
    }
    if (!m_definicao.variante.isEmpty()) {
        cbVariante = new QCheckBox(m_definicao.variante, corpo());
        cbVariante->setObjectName(QStringLiteral("cbVariante"));
        comando->addWidget(cbVariante);
    }
    comando->addWidget(rgFormato, 1);
    // The box is only hidden, not left out: its first button stays checked for Formato, and
    // criarFiltros still uses its place in the command row as the anchor for further boxes.
    rgFormato->setVisible(!m_definicao.semFormato);
    layout->addLayout(comando);
    // Has to come after rgFormato is in LayoutComando, because filters of the command row are
    // inserted next to it, and before the cascade, which needs the controls.
    criarFiltros();
    if (m_definicao.cascataClassificacao) VincularClassificacao(this);
    connect(bbImprimir, &QPushButton::clicked, this, [this] { bbImprimirClick(); });
}

void TFormRelatorioParametros::criarFiltros()
{
    auto *grade = new QGridLayout(GroupBoxFiltros);
    // The server's clock is read once, so the date filters open on the same moment and do not
    // depend on the workstation's date.
    const QDateTime hoje = DataHoraServidor();
    const QList<int> ordem = OrdemTelaFiltros(m_definicao.filtros);
    // the rows (consecutive filters of one caption share a row) fill two columns
    int linhas = 0;
    QList<int> naGrade;
    for (const int i : ordem)
        if (!m_definicao.filtros.at(i).linhaComando) naGrade << i;
    for (int k = 0; k < naGrade.size(); ++k) {
        const TFiltroRelatorio &f = m_definicao.filtros.at(naGrade.at(k));
        // This first pass only counts rows: one for each new section title and one for each change
        // of caption. The total must be known before anything is placed, since it decides where
        // the second column starts.
        if (!f.secao.isEmpty() && (k == 0 || f.secao != m_definicao.filtros.at(naGrade.at(k - 1)).secao)) ++linhas;
        if (k == 0 || f.grupo != m_definicao.filtros.at(naGrade.at(k - 1)).grupo) ++linhas;
    }
    // the controls are kept in the send order, whatever the order they are shown in
    const int n = m_definicao.filtros.size();
    // Each list gets one entry per filter, null or empty until filled, so an index from
    // IndiceFiltro fits them all.
    m_controles = QList<QWidget *>(n, nullptr);
    m_descricoes = QList<QWidget *>(n, nullptr);
    m_botoes = QList<QAbstractButton *>(n, nullptr);
    m_lookups = QList<TCriadorLookup *>(n, nullptr);
    m_grupos = QList<QButtonGroup *>(n, nullptr);
    m_caixas = QList<QList<QCheckBox *>>(n);
    // Up to 12 rows stay in one column. With 13, metade is (13 + 1) / 2 = 7: rows 0 to 6 go to the
    // left and rows 7 to 12 to the right, where row 7 becomes grid row 0.
    const int metade = linhas > 12 ? (linhas + 1) / 2 : linhas;
    int linha = -1;
    QString grupoAtual, secaoAtual;
    QHBoxLayout *linhaAtual = nullptr;
    QList<QHBoxLayout *> linhasCriadas;
    if (!m_definicao.escolhaRelatorio.isEmpty()) {
        // the list that chooses the report: fixed, its items only
        cbEscolha = new QComboBox(GroupBoxFiltros);
        cbEscolha->setObjectName(QStringLiteral("cbTipoRelatorio"));
        cbEscolha->setEditable(false);
        cbEscolha->addItems(m_definicao.itensEscolha);
        cbEscolha->setCurrentIndex(m_definicao.itemEscolhaInicial);
        auto *topo = new QHBoxLayout;
        topo->addWidget(new QLabel(m_definicao.escolhaRelatorio, GroupBoxFiltros));
        topo->addWidget(cbEscolha);
        topo->addStretch(1);
        grade->addLayout(topo, 0, 0, 1, 4);
    }
    // The report choice takes grid row 0 when it exists, so the filter rows move down by one.
    const int inicio = cbEscolha ? 1 : 0;
    for (const int i : ordem) {
        const TFiltroRelatorio &f = m_definicao.filtros.at(i);
        // a filter of the bottom row: its own box beside "Formato", the grid's row left as it was
        QHBoxLayout *const linhaDaGrade = linhaAtual;
        // The guard also runs on the continue further down. Without it, the next filter with the
        // caption of the current grid row would land in the command row's box.
        const auto voltarAGrade = qScopeGuard([&] {
            if (f.linhaComando) linhaAtual = linhaDaGrade;
        });
        if (f.linhaComando) {
            auto *caixa = new QGroupBox(f.grupo, corpo());
            caixa->setObjectName(QStringLiteral("gb") + f.parametro);
            linhaAtual = new QHBoxLayout(caixa);
            // Each box goes directly after "Formato", so a later filter of the command row stands
            // before an earlier one.
            LayoutComando->insertWidget(LayoutComando->indexOf(rgFormato) + 1, caixa);
        } else if (!f.secao.isEmpty() && f.secao != secaoAtual) {
            // a section's title on a row of its own
            secaoAtual = f.secao;
            ++linha;
            auto *titulo = new QLabel(f.secao, GroupBoxFiltros);
            titulo->setObjectName(QStringLiteral("Secao") + QString::number(linha));
            QFont negrito = titulo->font();
            negrito.setBold(true);
            titulo->setFont(negrito);
            // The title covers both the caption column and the control column of its half, columns
            // 0 and 1 or 2 and 3.
            grade->addWidget(titulo, (linha < metade ? linha : linha - metade) + inicio, linha < metade ? 0 : 2, 1, 2);
            // Forces the next filter onto a new captioned row, even if its caption equals the one
            // above the title.
            linhaAtual = nullptr;
        }
        if (!f.linhaComando && (!linhaAtual || f.grupo != grupoAtual)) {
            ++linha;
            grupoAtual = f.grupo;
            const int l = (linha < metade ? linha : linha - metade) + inicio;
            const int c = linha < metade ? 0 : 2;
            grade->addWidget(new QLabel(f.grupo, GroupBoxFiltros), l, c);
            linhaAtual = new QHBoxLayout;
            grade->addLayout(linhaAtual, l, c + 1);
            linhasCriadas << linhaAtual;
        }
        // These two kinds are left out because their check box carries the label as its own text.
        if (!f.rotulo.isEmpty() && f.tipo != TTipoFiltro::Marcado && f.tipo != TTipoFiltro::QualquerData)
            linhaAtual->addWidget(new QLabel(f.rotulo, GroupBoxFiltros));
        QWidget *controle = nullptr;
        QWidget *descricao = nullptr;
        QAbstractButton *botao = nullptr;
        TCriadorLookup *lookup = nullptr;
        QButtonGroup *grupo = nullptr;
        QList<QCheckBox *> caixas;
        // a filter that reads another's control makes none of its own
        switch (f.controleDe.isEmpty() ? f.tipo : TTipoFiltro::LookupVazio) {
        case TTipoFiltro::Data: {
            auto *d = new QDateEdit(GroupBoxFiltros);
            d->setDisplayFormat(f.comHora ? QStringLiteral("dd/MM/yyyy hh:mm:ss") : QStringLiteral("dd/MM/yyyy"));
            d->setCalendarPopup(true);
            // ValoresFiltros reads the whole date and time, so a filter shown without hours is set
            // to midnight instead of keeping the current time out of sight.
            d->setDateTime(f.comHora ? hoje : QDateTime(hoje.date(), QTime(0, 0)));
            controle = d;
            break;
        }
        case TTipoFiltro::Numero: {
            auto *n = new QSpinBox(GroupBoxFiltros);
            // A spin box accepts 0 to 99 by default, which would cut a year such as 2024 down to
            // 99.
            n->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
            controle = n;
            break;
        }
        case TTipoFiltro::Ano: {
            auto *d = new QDateEdit(GroupBoxFiltros);
            // Only the year is shown, but the control still holds a full date, starting with
            // today's day and month.
            d->setDisplayFormat(QStringLiteral("yyyy"));
            d->setDate(hoje.date());
            controle = d;
            break;
        }
        case TTipoFiltro::Operacoes:
            for (const QString &item : f.itens) {
                auto *c = new QCheckBox(item, GroupBoxFiltros);
                c->setChecked(true);
                linhaAtual->addWidget(c);
                caixas << c;
            }
            // The first box stands for the whole set in m_controles, and m_caixas holds them all.
            // With no items this is null and the filter ends up without a control.
            controle = caixas.value(0);
            break;
        case TTipoFiltro::QualquerData:
        case TTipoFiltro::Marcado:
        case TTipoFiltro::Crescente: {
            const QString texto = f.tipo == TTipoFiltro::QualquerData ? (f.rotulo.isEmpty() ? QStringLiteral("Qualquer data") : f.rotulo)
                                  : f.tipo == TTipoFiltro::Crescente ? QStringLiteral("Crescente")
                                                                     : f.rotulo;
            auto *c = new QCheckBox(texto, GroupBoxFiltros);
            c->setChecked(f.inicial);
            controle = c;
            break;
        }
        case TTipoFiltro::Indice:
        case TTipoFiltro::Codigos:
            if (f.radio) {
                grupo = new QButtonGroup(this);
                for (int k = 0; k < f.itens.size(); ++k) {
                    auto *r = new QRadioButton(f.itens.at(k), GroupBoxFiltros);
                    // The id is the item's index, which ValoresFiltros gets back through
                    // checkedId.
                    grupo->addButton(r, k);
                    linhaAtual->addWidget(r);
                    if (k == f.itemInicial) r->setChecked(true);
                    // The first button represents the group in m_controles and receives the
                    // parameter's name, whichever button is checked.
                    if (!controle) controle = r;
                }
            } else {
                auto *c = new QComboBox(GroupBoxFiltros);
                c->setEditable(f.editavel);
                c->addItems(f.itens);
                c->setCurrentIndex(f.itemInicial);
                controle = c;
            }
            break;
        case TTipoFiltro::ListaBanco: {
            auto *c = new QComboBox(GroupBoxFiltros);
            c->setEditable(f.editavel);
            // This item comes before the fixed and the queried ones, so itemInicial counts it as
            // index 0.
            if (!f.primeiroItem.isEmpty()) c->addItem(f.primeiroItem);
            c->addItems(f.itens);
            if (!f.sqlValores.isEmpty()) {
                auto q = AbrirConsulta(f.sqlValores);
                for (q->primeiro(); !q->eof(); q->proximo()) c->addItem(q->valor(0).toString());
            }
            c->setCurrentIndex(f.itemInicial);
            // With a negative itemInicial nothing is selected and an editable list opens blank.
            if (f.itemInicial < 0) c->setEditText(QString());
            controle = c;
            break;
        }
        case TTipoFiltro::Lookup:
        case TTipoFiltro::LookupVarios:
        case TTipoFiltro::CodigosSQL: {
            auto *codigo = new QLineEdit(GroupBoxFiltros);
            codigo->setMaximumWidth(90);
            auto *lista = new QToolButton(GroupBoxFiltros);
            lista->setText(QStringLiteral("..."));
            auto *des = new QLineEdit(GroupBoxFiltros);
            des->setReadOnly(true);
            // Keeps the Tab key moving from entry to entry without stopping on the description.
            des->setFocusPolicy(Qt::NoFocus);
            // the description is information, not an entry: the information colour
            QPalette cor = des->palette();
            cor.setColor(QPalette::Base, CorInfoBk);
            des->setPalette(cor);
            // The edit is deleted before it reaches a layout, and des stays null from here on; the
            // lines below test it for that reason.
            if (!f.comDescricao) {
                delete des;
                des = nullptr;
            }
            // The lambda below outlives this pass of the loop, so it captures copies of the texts
            // and not the local reference f.
            const QString sqlDes = f.sqlDescricao, sqlLista = f.sqlLista;
            if (f.vincularLookup) lookup = TCriadorLookup::Create(codigo, des ? QList<QWidget *>{des} : QList<QWidget *>{}, lista,
                                            [sqlDes, sqlLista](QWidget *, int tipo, QString &sql) {
                                                sql = tipo == slDescricao ? sqlDes : tipo == slLista ? sqlLista : QString();
                                            });
            if (lookup) {
                // Multiple selection is on for LookupVarios and CodigosSQL; a plain Lookup takes a
                // single code.
                lookup->MultiplaSelecao = f.tipo != TTipoFiltro::Lookup;
                lookup->SomenteNumeros = f.somenteNumeros;
                lookup->DescreverCodigo = f.descrever;
                if (f.doUsuario) lookup->ParametrosAdicionais = {ParceiroUsuarioLogado};
                // This assigns and does not append: with both marks set, the company replaces the
                // user's code as the parameter.
                if (f.daEmpresa) lookup->ParametrosAdicionais = {EmpresaAtual};
            }
            if (f.tamanhoMaximo > 0) codigo->setMaxLength(f.tamanhoMaximo);
            controle = codigo;
            descricao = des;
            botao = lista;
            linhaAtual->addWidget(codigo);
            linhaAtual->addWidget(lista);
            if (des && !f.rotuloDescricao.isEmpty()) linhaAtual->addWidget(new QLabel(f.rotuloDescricao, GroupBoxFiltros));
            if (des) linhaAtual->addWidget(des, 1);
            break;
        }
        case TTipoFiltro::Texto:
        case TTipoFiltro::Padrao: {
            auto *e = new QLineEdit(GroupBoxFiltros);
            // The change happens when the edit is left or Enter is pressed, not at each key: "1,5"
            // becomes "1.5". Every comma in the text is replaced.
            if (f.virgulaParaPonto)
                connect(e, &QLineEdit::editingFinished, e, [e] {
                    if (e->text().contains(u',')) e->setText(QString(e->text()).replace(u',', u'.'));
                });
            controle = e;
            break;
        }
        case TTipoFiltro::LookupVazio:
            break;   // they read the control of another filter (controleDe)
        }
        m_caixas[i] = caixas;
        // Reached without a control by filters that borrow one, which are served by the last loop,
        // and by an Operacoes filter without items. Their entries stay null here.
        if (!controle) continue;
        // The parameter's name doubles as the widget's object name; a set of boxes or radio
        // buttons gives it to the first one only.
        controle->setObjectName(f.parametro);
        if (!f.radio && !lookup && caixas.isEmpty()) linhaAtual->addWidget(controle);
        m_controles[i] = controle;
        m_descricoes[i] = descricao;
        m_botoes[i] = botao;
        m_lookups[i] = lookup;
        m_grupos[i] = grupo;
    }
    // Spare width goes to the end of the row, which keeps the controls next to their caption.
    for (QHBoxLayout *l : linhasCriadas) l->addStretch(1);
    // The row below the last one takes the spare height, so the filters stay packed at the top.
    grade->setRowStretch(metade + inicio, 1);
    // the filters that read another's control share its widgets
    for (int i = 0; i < m_definicao.filtros.size(); ++i) {
        // Borrowing waits until the controls are made, so the source may stand later in the
        // definition. A source that borrows its own control must come before its reader, because
        // the entries are copied in list order.
        const QString &de = m_definicao.filtros.at(i).controleDe;
        const int j = de.isEmpty() ? -1 : IndiceFiltro(de);
        if (j < 0 || m_controles.at(i)) continue;
        m_controles[i] = m_controles.at(j);
        m_descricoes[i] = m_descricoes.at(j);
        m_botoes[i] = m_botoes.at(j);
        m_lookups[i] = m_lookups.at(j);
        m_grupos[i] = m_grupos.at(j);
        m_caixas[i] = m_caixas.at(j);
    }
}

// Gives the order on screen as indices into filtros, while the list itself keeps the order of
// sending. For A shown after C, B and C, the result is 2, 1... only by place: B first, then C,
// then A, that is 1, 2, 0.
QList<int> OrdemTelaFiltros(const QList<TFiltroRelatorio> &filtros)
{
    const auto indice = [&filtros](const QString &parametro) {
        for (int i = 0; i < filtros.size(); ++i)
            if (filtros.at(i).parametro == parametro) return i;
        return -1;
    };
    QList<int> ordem;
    QList<bool> posto(filtros.size(), false);
    // a filter, then the ones shown after it (and theirs)
    const std::function<void(int)> colocar = [&](int i) {
        // A filter already placed is skipped, so each index appears once and the recursion ends
        // even when filters refer to each other in a circle.
        if (posto.at(i)) return;
        posto[i] = true;
        ordem << i;
        for (int j = 0; j < filtros.size(); ++j)
            if (!filtros.at(j).aposFiltro.isEmpty() && filtros.at(j).aposFiltro == filtros.at(i).parametro) colocar(j);
    };
    for (int i = 0; i < filtros.size(); ++i) {
        const QString &apos = filtros.at(i).aposFiltro;
        const int j = apos.isEmpty() ? -1 : indice(apos);
        // Only filters that stand on their own start a chain here. One that names an unknown
        // parameter, or itself, counts as such and keeps its place.
        if (j < 0 || j == i) colocar(i);
    }
    for (int i = 0; i < filtros.size(); ++i) colocar(i);   // a circle of "after" goes to the end
    return ordem;
}

// Returns the first filter with this parameter, or -1 when there is none; callers must check
// before using it as an index.
int TFormRelatorioParametros::IndiceFiltro(const QString &parametro) const
{
    for (int i = 0; i < m_definicao.filtros.size(); ++i)
        if (m_definicao.filtros.at(i).parametro == parametro) return i;
    return -1;
}

// Reads the widgets into one value per filter, in the definition's order. Only the fields that
// suit the control are filled, and the others keep their defaults.
QList<TValorFiltro> TFormRelatorioParametros::ValoresFiltros() const
{
    QList<TValorFiltro> valores;
    for (int i = 0; i < m_definicao.filtros.size(); ++i) {
        TValorFiltro v;
        QWidget *c = m_controles.at(i);
        if (TCriadorLookup *l = m_lookups.at(i)) v.codigosSQL = l->CodigosSelecionadosSQL();
        const TFiltroRelatorio &f = m_definicao.filtros.at(i);
        // A filter without a control still adds an empty value at the end of the pass; skipping it
        // would shift the values against the filters.
        if (!c) {
        } else if (!m_caixas.at(i).isEmpty()) {
            // Boxes and radio groups are tested before the casts, because m_controles holds just
            // their first widget. The cast to QCheckBox would read one mark and lose the rest.
            for (QCheckBox *k : m_caixas.at(i)) v.marcacoes << k->isChecked();
        } else if (m_grupos.at(i)) {
            v.indice = m_grupos.at(i)->checkedId();
            // checkedId is -1 when no button is checked, and the first item is taken then.
            if (v.indice < 0) v.indice = 0;
        } else if (auto *n = qobject_cast<QSpinBox *>(c)) {
            v.numero = n->value();
        } else if (auto *d = qobject_cast<QDateEdit *>(c)) {
            v.data = d->dateTime();
        } else if (auto *k = qobject_cast<QCheckBox *>(c)) {
            v.marcado = k->isChecked();
        } else if (auto *l = qobject_cast<QComboBox *>(c)) {
            v.texto = l->currentText();
            // an editable list: the item its text names, none for a typed text
            v.indice = l->isEditable() ? l->findText(v.texto, Qt::MatchFixedString | Qt::MatchCaseSensitive) : l->currentIndex();
            // The index is found above with the text as shown, before the blanks change: "Rio
            // Branco" becomes "Rio_Branco", which may match no item. The database does the
            // replacing, so each reading of such a filter costs a query.
            if (f.espacoParaSublinhado && !v.texto.isEmpty())
                v.texto = SelecionarValor(QStringLiteral("select translate(:0, ' ', '_')"), v.texto).toString();
        } else if (auto *e = qobject_cast<QLineEdit *>(c)) {
            v.texto = e->text();
            if (auto *des = qobject_cast<QLineEdit *>(m_descricoes.at(i))) v.descricao = des->text();
        }
        valores << v;
    }
    return valores;
}

QString TFormRelatorioParametros::NomeRelatorio() const
{
    // When the window has a list of reports it decides alone, and the variant box and format are
    // ignored. An empty selection counts as the first report, and an index beyond relatorios gives
    // an empty name.
    if (cbEscolha) return m_definicao.relatorios.value(qMax(0, cbEscolha->currentIndex()));
    // Either the ticked box or the chosen format selects item 1 of relatorios. The >= 0 test keeps
    // a negative formatoVariante from matching the -1 of a group with nothing checked.
    const bool variante = (cbVariante && cbVariante->isChecked())
                          || (m_definicao.formatoVariante >= 0 && BotoesFormato->checkedId() == m_definicao.formatoVariante);
    return m_definicao.relatorios.value(variante ? 1 : 0);
}

TParametros TFormRelatorioParametros::Parametros() const
{
    // The destination follows operacao, the same test that imprimir uses to pick its route, so the
    // pairs have the form that their receiver gets.
    return ParametrosFiltros(m_definicao.filtros, ValoresFiltros(),
                             m_definicao.operacao.isEmpty() ? TDestinoParametros::Visualizador : TDestinoParametros::Gerenciador,
                             NomeRelatorio());
}

int TFormRelatorioParametros::Formato() const
{
    const int item = qMax(0, BotoesFormato->checkedId());
    // The definition may supply a function that maps the button's index to the viewer's format;
    // without one, the index itself is the format.
    return m_definicao.formato ? m_definicao.formato(item) : item;
}

QString TFormRelatorioParametros::TextoImpressao() const { return TextoGerenciador(Parametros()); }

void TFormRelatorioParametros::bbImprimirClick() { imprimir(NomeRelatorio()); }

void TFormRelatorioParametros::bbImprimirSegundoClick() { imprimir(m_definicao.relatorioSegundoBotao); }

// Shared by both print buttons. The given report is used on the viewer's route only; with operacao
// filled, the operation and the text decide what is printed.
void TFormRelatorioParametros::imprimir(const QString &relatorio)
{
    try {
        // A refusal ends the print without any message from here.
        if (!ConferirAntesDeImprimir()) return;
        ValidarFiltros();
        if (!m_definicao.operacao.isEmpty()) {
            // TextoImpressao is virtual, so a derived window can change the text and keep the
            // checks above.
            AbrirGerenciadorImpressao(m_definicao.operacao, TextoImpressao());
            return;
        }
        TRelatorioVisualizador r(relatorio);
        for (const auto &[nome, valor] : Parametros()) r.AdicionarParametro(nome, valor);
        r.Visualizar(Formato());
    } catch (const std::exception &e) {
        // The click arrives through a Qt slot, and exceptions must not travel back through the
        // event loop, so failures are shown here.
        MostrarFalha(e);
    }
}

void TFormRelatorioParametros::MostrarFalha(const std::exception &e) { MostrarExcecao(this, e); }

void TFormRelatorioParametros::showEvent(QShowEvent *evento)
{
    TFormBase::showEvent(evento);
    // The window is centred on its first show by the program only. Later shows, and those sent by
    // the window system, leave it where the user put it.
    if (m_centralizada || evento->spontaneous()) return;
    m_centralizada = true;
    // Moves the window by the distance between the two centres. With the screen's centre at x 960,
    // the frame's at 500 and the window at 100, the new x is 960 - 500 + 100 = 560.
    if (QScreen *tela = screen()) move(tela->availableGeometry().center() - frameGeometry().center() + pos());
}
