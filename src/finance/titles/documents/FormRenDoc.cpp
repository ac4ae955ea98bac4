#include "finance/titles/documents/FormRenDoc.h"

#include "finance/titles/registers/LookupsFinanceiros.h"

#include "framework/business/RotinasCaixa.h"
#include "framework/core/Excecao.h"
#include "framework/data/Campo.h"
#include "framework/data/FonteDados.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/BuscaColuna.h"
#include "framework/grid/GradeDados.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/search/BuscarCodigoDigitado.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/session/ParametrosSessao.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"
#include "shell/ModeloPrivAcaoUsuario.h"
#include "shell/DespachoRotinas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QLineEdit *EditRenDoc(const QString &nome, QWidget *pai, bool somenteLeitura = false)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setReadOnly(somenteLeitura);
    return e;
}

// A space typed in a code cell of the new documents opens that column's list.
class TEspacoCodigoRen : public QObject {
public:
    TEspacoCodigoRen(QTableWidget *grade, std::function<bool(int, int)> pesquisar) : QObject(grade), m_grade(grade), m_pesquisar(std::move(pesquisar))
    {
        grade->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (objeto == m_grade && evento->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Space &&
            m_grade->currentRow() >= 0)
            return m_pesquisar(m_grade->currentRow(), m_grade->currentColumn());
        return false;
    }

private:
    QTableWidget *m_grade;
    std::function<bool(int, int)> m_pesquisar;
};

// The Insert key on a grid runs the action given.
class TTeclaInserirRen : public QObject {
public:
    TTeclaInserirRen(QWidget *grade, std::function<void()> acao) : QObject(grade), m_acao(std::move(acao)) { grade->installEventFilter(this); }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Insert) {
            m_acao();
            return true;
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    std::function<void()> m_acao;
};

QPushButton *BotaoRenDoc(const QString &nome, const QString &texto, QWidget *pai)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    return b;
}

QString TextoCelulaRen(const QTableWidget *t, int linha, int coluna)
{
    const QTableWidgetItem *item = t->item(linha, coluna);
    return item ? item->text().trimmed() : QString();
}

void DefinirCelulaRen(QTableWidget *t, int linha, int coluna, const QString &texto)
{
    t->setItem(linha, coluna, new QTableWidgetItem(texto));
}

} // namespace

TFormRenDoc::TFormRenDoc(TLadoRenegociacao lado, QWidget *pai) : TFormBase(pai), m_lado(lado)
{
    const bool receber = lado == TLadoRenegociacao::Receber;
    const bool vale = lado == TLadoRenegociacao::Vale;
    setObjectName(vale ? QStringLiteral("FormRenDocVale") : receber ? QStringLiteral("FormRenDocCReceb") : QStringLiteral("FormRenDocCPag"));
    setWindowTitle(vale      ? QStringLiteral("Renegociação de Títulos")
                   : receber ? QStringLiteral("Renegocição de Títulos a Receber")
                             : QStringLiteral("Renegocição de Títulos a Pagar"));
    setAttribute(Qt::WA_DeleteOnClose);
    QueryDoc.nome = QStringLiteral("QueryDoc");
    auto *layout = new QVBoxLayout(corpo());
    auto *cabecalho = new QLabel(vale      ? QStringLiteral("RENEGOCIAÇÃO DE VALES [v14.08.22.01]")
                                 : receber ? QStringLiteral("RENEGOCIAÇÃO DE TÍTULOS [v23.10.03.01]")
                                           : QStringLiteral("RENEGOCIAÇÃO DE TÍTULOS [v21.08.12.01]"),
                                 corpo());
    cabecalho->setObjectName(QStringLiteral("PanelTitulo"));
    layout->addWidget(cabecalho);

    auto *filtros = new QHBoxLayout;
    EditDev = EditRenDoc(QStringLiteral("EditDev"), corpo());
    EditDevDes = EditRenDoc(QStringLiteral("EditDevDes"), corpo(), true);
    EditCxCod = EditRenDoc(QStringLiteral("EditCxCod"), corpo());
    EditCxDes = EditRenDoc(QStringLiteral("EditCxDes"), corpo(), true);
    EditCxCod->setReadOnly(!PossuiPrivilegioEspecial(QStringLiteral("PERMITIR_SELECIONAR_CAIXA_RENEGOCIACAO")) && !EhUsuarioZorvane());
    tbSelecionar = BotaoRenDoc(QStringLiteral("tbSelecionar"), QStringLiteral("&Selecionar"), corpo());
    filtros->addWidget(new QLabel(QStringLiteral("Parceiro"), corpo()));
    filtros->addWidget(EditDev);
    filtros->addWidget(EditDevDes, 2);
    filtros->addWidget(new QLabel(QStringLiteral("Caixa"), corpo()));
    filtros->addWidget(EditCxCod);
    filtros->addWidget(EditCxDes, 1);
    filtros->addWidget(tbSelecionar);
    layout->addLayout(filtros);
    auto *filtros2 = new QHBoxLayout;
    const QDate hoje = SelecionarValor(QStringLiteral("select current_date")).toDate();
    ComboData = new QComboBox(corpo());
    ComboData->setObjectName(QStringLiteral("ComboData"));
    ComboData->addItems({QStringLiteral("Dt. Lançamento"), QStringLiteral("Dt. Vencimento")});
    DTPVenc1 = new QDateEdit(hoje, corpo());
    DTPVenc1->setObjectName(QStringLiteral("DTPVenc1"));
    DTPVenc2 = new QDateEdit(hoje, corpo());
    DTPVenc2->setObjectName(QStringLiteral("DTPVenc2"));
    for (QDateEdit *d : {DTPVenc1, DTPVenc2}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    CheckQData = new QCheckBox(QStringLiteral("Qualquer Data"), corpo());
    CheckQData->setObjectName(QStringLiteral("CheckQData"));
    CheckQData->setChecked(true);
    EditDevFan = EditRenDoc(QStringLiteral("EditDevFan"), corpo(), true);
    EditTCCod = EditRenDoc(QStringLiteral("EditTCCod"), corpo());
    EditTCDes = EditRenDoc(QStringLiteral("EditTCDes"), corpo(), true);
    EditValorAb = EditRenDoc(QStringLiteral("EditValorAb"), corpo());
    EditObs = EditRenDoc(QStringLiteral("EditObs"), corpo());
    CBOrdem = new QComboBox(corpo());
    CBOrdem->setObjectName(QStringLiteral("CBOrdem"));
    CBOrdem->addItems({QStringLiteral("D.Vencimento"), QStringLiteral("Parceiro"), QStringLiteral("Valor"), QStringLiteral("N.Fiscal"),
                       QStringLiteral("Doc/Cheque")});
    CBCresc = new QCheckBox(QStringLiteral("Crescente"), corpo());
    CBCresc->setObjectName(QStringLiteral("CBCresc"));
    CBCresc->setChecked(true);
    filtros->insertWidget(3, EditDevFan, 1);
    for (QWidget *w : std::initializer_list<QWidget *>{new QLabel(QStringLiteral("Data"), corpo()), ComboData, DTPVenc1, DTPVenc2, CheckQData,
                                                       new QLabel(QStringLiteral("Tipo de Cobrança"), corpo()), EditTCCod, EditTCDes,
                                                       new QLabel(QStringLiteral("Valor"), corpo()), EditValorAb, new QLabel(QStringLiteral("Obs."), corpo()),
                                                       EditObs, new QLabel(QStringLiteral("Ordenar por"), corpo()), CBOrdem, CBCresc})
        filtros2->addWidget(w);
    layout->addLayout(filtros2);
    const TLookupFinanceiro tc = LookupFinanTipoCobranca();
    VincularLookupCodigo(EditTCCod, nullptr, tc.sqlDescricao, tc.sqlLista, {EditTCDes});

    layout->addWidget(new QLabel(QStringLiteral("Documentos a Renegociar"), corpo()));
    DBGrid1 = new QTableView(corpo());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->verticalHeader()->hide();
    layout->addWidget(DBGrid1, 1);
    StatusSelect = new QLabel(corpo());
    StatusSelect->setObjectName(QStringLiteral("StatusSelect"));
    layout->addWidget(StatusSelect);

    auto *novosTitulo = new QHBoxLayout;
    novosTitulo->addWidget(new QLabel(QStringLiteral("Documentos Gerados"), corpo()));
    novosTitulo->addStretch();
    tbNovoDoc = BotaoRenDoc(QStringLiteral("tbNovoDoc"), QStringLiteral("&Novo Documento"), corpo());
    tbExcluirDoc = BotaoRenDoc(QStringLiteral("tbExcluirDoc"), QStringLiteral("E&xcluir Documento"), corpo());
    novosTitulo->addWidget(tbNovoDoc);
    novosTitulo->addWidget(tbExcluirDoc);
    layout->addLayout(novosTitulo);
    DBGrid2 = new QTableWidget(0, NumColunas, corpo());
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setHorizontalHeaderLabels({QStringLiteral("Dt. Vencimento"), QStringLiteral("Cobrança"), QStringLiteral("Valor"),
                                        QStringLiteral("Desconto"), QStringLiteral("Juros"), QStringLiteral("Lanç. Crédito"),
                                        QStringLiteral("Baixa Crédito"), QStringLiteral("Documento"), QStringLiteral("Conta"),
                                        QStringLiteral("C. Custo"), QStringLiteral("Cod.Banco"), QStringLiteral("Agência"), QStringLiteral("C.Corr"),
                                        QStringLiteral("D.Compet"), QStringLiteral("Carteira")});
    DBGrid2->verticalHeader()->hide();
    // credit amounts are posted on the receivable side only
    DBGrid2->setColumnHidden(ColLancCred, !receber);
    DBGrid2->setColumnHidden(ColBaiCred, !receber);
    layout->addWidget(DBGrid2, 1);
    StatusLanc = new QLabel(corpo());
    StatusLanc->setObjectName(QStringLiteral("StatusLanc"));
    layout->addWidget(StatusLanc);
    StatusBar4 = new QLabel(corpo());
    StatusBar4->setObjectName(QStringLiteral("StatusBar4"));
    layout->addWidget(StatusBar4);

    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    tbGravar = BotaoRenDoc(QStringLiteral("tbGravar"), QStringLiteral("&Gravar"), corpo());
    tbSair = BotaoRenDoc(QStringLiteral("tbSair"), QStringLiteral("Sai&r"), corpo());
    botoes->addWidget(tbGravar);
    botoes->addWidget(tbSair);
    layout->addLayout(botoes);

    m_fonte = new TFonteDados(&QueryDoc, this);
    m_fonte->definirAutoEdicao(false);
    QueryDoc.definirSQL(TRenegociacao(lado).SQLDocumentosAbertos());
    QueryDoc.definirParametros(QVariantList{EmpresaAtual, -1, -1});
    QueryDoc.abrir();
    VincularGrade(DBGrid1, m_fonte,
                  {{QStringLiteral("check"), QStringLiteral(" ")},
                   {QStringLiteral("doccod"), QStringLiteral("Código")},
                   {QStringLiteral("docsta"), QStringLiteral("Status")},
                   {QStringLiteral("docnum"), QStringLiteral("Documento")},
                   {QStringLiteral("doc_notafiscal"), QStringLiteral("Nota Fiscal")},
                   {QStringLiteral("docdvenc"), QStringLiteral("Dt. Venc")},
                   {QStringLiteral("docv"), QStringLiteral("Valor")},
                   {QStringLiteral("docdesc"), QStringLiteral("Desconto")},
                   {QStringLiteral("docjuros"), QStringLiteral("Juros")},
                   {QStringLiteral("tcdes"), QStringLiteral("Cobrança")},
                   {QStringLiteral("pardes"), QStringLiteral("Parceiro")},
                   {QStringLiteral("conta_descricao"), QStringLiteral("Conta")}});

    connect(tbSelecionar, &QPushButton::clicked, this, &TFormRenDoc::Selecionar);
    // the new documents are typed in the grid; only the save writes, and it creates documents
    declararSemGravacao(tbNovoDoc);
    declararSemGravacao(tbExcluirDoc);
    protegerAcao(tbGravar, TDireito::Incluir);
    connect(tbNovoDoc, &QPushButton::clicked, this, &TFormRenDoc::NovoDocumento);
    connect(tbExcluirDoc, &QPushButton::clicked, this, [this] {
        if (DBGrid2->currentRow() >= 0) DBGrid2->removeRow(DBGrid2->currentRow());
        AtualizarTotais();
    });
    connect(tbGravar, &QPushButton::clicked, this, &TFormRenDoc::Gravar);
    connect(tbSair, &QPushButton::clicked, this, &QWidget::close);
    connect(DBGrid1, &QTableView::doubleClicked, this, &TFormRenDoc::MarcarLinha);
    // the old documents' titles: the check column marks or clears all, another one searches
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        if (coluna == 0) MarcarTodas();
        else BuscarNaColuna(DBGrid1, coluna, QStringLiteral("Busca de Documentos"), QStringLiteral("Documento não encontrado."));
    });
    // Insert on the old documents adds a new one
    new TTeclaInserirRen(DBGrid1, [this] {
        if (!tbGravar->isEnabled()) return;
        NovoDocumento();
        DBGrid2->setFocus();
    });
    // a due date before today is confirmed
    connect(DBGrid2, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (m_propondo || item->column() != ColVenc) return;
        const QDate venc = QDate::fromString(item->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
        const QDate hoje = SelecionarValor(QStringLiteral("select current_date")).toDate();
        if (!venc.isValid() || venc >= hoje) return;
        if (MostrarMensagem(QStringLiteral("Data de Vencimento INFERIOR a data de hoje (") + venc.toString(QStringLiteral("dd/MM/yyyy")) +
                                QStringLiteral("). Continuar mesmo assim?"),
                            tmConfirmacao) != mrYes) {
            DBGrid2->setCurrentItem(item);
            DBGrid2->editItem(item);
        }
    });
    connect(DBGrid2, &QTableWidget::itemChanged, this, &TFormRenDoc::AtualizarTotais);
    connect(DBGrid2, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) { DescreverCodigo(item->row(), item->column()); });
    new TEspacoCodigoRen(DBGrid2, [this](int linha, int coluna) { return PesquisarCodigoColuna(linha, coluna); });
    // leaving the party with a changed code describes it and selects at once
    connect(EditDev, &QLineEdit::editingFinished, this, [this] {
        const QString codigo = EditDev->text().trimmed();
        const auto q = AbrirConsulta(QStringLiteral("select pardes, parfan from par where parcod = :0"), codigo.toInt());
        EditDevDes->setText(q->vazia() ? QString() : ValorTexto(q->valor(0)));
        EditDevFan->setText(q->vazia() ? QString() : ValorTexto(q->valor(1)));
        if (codigo != m_parceiroSelecionado) Selecionar();
    });
    resize(1100, 640);
    AtualizarTotais();
}

std::optional<TLookupFinanceiro> TFormRenDoc::LookupColuna(int coluna)
{
    switch (coluna) {
    case ColCob: return LookupFinanTipoCobranca();
    case ColConta: return LookupFinanConta();
    case ColCC: return LookupFinanCentroCustoTitulos(NivelMaximoCentroCusto);
    case ColBanco:
        return TLookupFinanceiro{QStringLiteral("select bandes from ban where bancod = :0"),
                                 QStringLiteral("select bancod as \"Código\", bandes as \"Descrição\" from ban where bandes like :0 order by bandes")};
    case ColCarteira: return LookupFinanCarteira();
    default: return std::nullopt;
    }
}

bool TFormRenDoc::DescreverCodigo(int linha, int coluna)
{
    const auto lookup = LookupColuna(coluna);
    QTableWidgetItem *item = DBGrid2->item(linha, coluna);
    if (!lookup || !item) return false;
    const QString codigo = item->text().trimmed();
    const QSignalBlocker bloqueio(DBGrid2);
    if (codigo.isEmpty()) {
        item->setToolTip(QString());
        return false;
    }
    const DetalheBusca::Descricao d = DetalheBusca::Descrever(lookup->sqlDescricao, codigo);
    if (d.encontrado) {
        item->setToolTip(d.textos.value(0));
        return true;
    }
    // a code typed that does not exist (or is not offered) opens the list; no choice empties the cell
    if (!m_propondo && !PesquisarCodigoColuna(linha, coluna)) {
        item->setText(QString());
        item->setToolTip(QString());
    }
    return false;
}

bool TFormRenDoc::PesquisarCodigoColuna(int linha, int coluna)
{
    const auto lookup = LookupColuna(coluna);
    if (!lookup || linha < 0 || DBGrid2->editTriggers() == QAbstractItemView::NoEditTriggers) return false;
    QLineEdit codigo, descricao;
    if (!PesquisarCodigoSemFonte({&codigo}, {&descricao}, lookup->sqlLista, false) || codigo.text().trimmed().isEmpty()) return false;
    const QSignalBlocker bloqueio(DBGrid2);
    QTableWidgetItem *item = DBGrid2->item(linha, coluna);
    if (!item) {
        item = new QTableWidgetItem;
        DBGrid2->setItem(linha, coluna, item);
    }
    item->setText(codigo.text().trimmed());
    item->setToolTip(descricao.text());
    return true;
}

void TFormRenDoc::FormShow(QObject *sender)
{
    TFormBase::FormShow(sender);
    PreencherCaixaFuncionario(EditCxCod, EditCxDes);
}

TFiltrosRenegociacao TFormRenDoc::Filtros() const
{
    TFiltrosRenegociacao f;
    f.qualquerData = CheckQData->isChecked();
    f.tipoData = ComboData->currentIndex();
    f.de = DTPVenc1->date();
    f.ate = DTPVenc2->date();
    f.parceiro = EditDev->text().trimmed().toInt();
    if (!EditTCDes->text().trimmed().isEmpty()) f.cobranca = EditTCCod->text().trimmed().toInt();
    f.valor = EditValorAb->text();
    f.obs = EditObs->text();
    f.ordem = CBOrdem->currentIndex();
    f.crescente = CBCresc->isChecked();
    return f;
}

void TFormRenDoc::Selecionar()
{
    QueryDoc.fechar();
    m_parceiroSelecionado = EditDev->text().trimmed();
    const TFiltroSQL s = TRenegociacao(m_lado).SQLDocumentosAbertos(Filtros());
    QueryDoc.definirSQL(s.sql);
    QueryDoc.definirParametros(s.valores);
    QueryDoc.abrir();
    m_titulo = false;
    if (TModeloDataSet *m = ModeloDaGrade(DBGrid1)) m->definirTituloColuna(0, QStringLiteral(" "));
    DBGrid2->setRowCount(0);
    AtualizarTotais();
}

void TFormRenDoc::MarcarLinha()
{
    if (!QueryDoc.ativo() || QueryDoc.vazio()) return;
    QueryDoc.editar();
    TCampo &marca = QueryDoc.campo(QStringLiteral("check"));
    marca.definirTexto(marca.texto().trimmed() == QLatin1String("X") ? QString() : QStringLiteral("X"));
    QueryDoc.gravar();
    AtualizarTotais();
}

void TFormRenDoc::MarcarTodas()
{
    if (!QueryDoc.ativo() || QueryDoc.vazio()) return;
    m_titulo = !m_titulo;
    const qint64 marcador = QueryDoc.marcador();
    for (QueryDoc.primeiro(); !QueryDoc.eof(); QueryDoc.proximo()) {
        QueryDoc.editar();
        QueryDoc.campo(QStringLiteral("check")).definirTexto(m_titulo ? QStringLiteral("X") : QString());
        QueryDoc.gravar();
    }
    QueryDoc.irParaMarcador(marcador);
    if (TModeloDataSet *m = ModeloDaGrade(DBGrid1)) m->definirTituloColuna(0, m_titulo ? QStringLiteral("X") : QStringLiteral(" "));
    AtualizarTotais();
}

QList<int> TFormRenDoc::Marcados() const
{
    QList<int> codigos;
    if (!QueryDoc.ativo()) return codigos;
    const TCampo &marca = QueryDoc.campo(QStringLiteral("check"));
    const TCampo &codigo = QueryDoc.campo(QStringLiteral("doccod"));
    for (int i = 0; i < QueryDoc.quantidadeRegistros(); ++i)
        if (QueryDoc.valorNaPosicao(i, marca).toString().trimmed() == QLatin1String("X")) codigos << QueryDoc.valorNaPosicao(i, codigo).toInt();
    return codigos;
}

QList<TDocumentoAntigoRen> TFormRenDoc::AntigosMarcados() const
{
    QList<TDocumentoAntigoRen> antigos;
    if (!QueryDoc.ativo()) return antigos;
    const TCampo &marca = QueryDoc.campo(QStringLiteral("check"));
    for (int i = 0; i < QueryDoc.quantidadeRegistros(); ++i) {
        if (QueryDoc.valorNaPosicao(i, marca).toString().trimmed() != QLatin1String("X")) continue;
        auto decimal = [&](const char *nome) { return ValorDecimal(QueryDoc.valorNaPosicao(i, QueryDoc.campo(QLatin1String(nome)))); };
        antigos << TDocumentoAntigoRen{QueryDoc.valorNaPosicao(i, QueryDoc.campo(QStringLiteral("doccod"))).toInt(), decimal("docv"),
                                       decimal("docdesc"), decimal("docjuros")};
    }
    return antigos;
}

QList<TDocumentoNovoRen> TFormRenDoc::Novos() const
{
    QList<TDocumentoNovoRen> novos;
    for (int l = 0; l < DBGrid2->rowCount(); ++l) {
        TDocumentoNovoRen n;
        n.vencimento = QDate::fromString(TextoCelulaRen(DBGrid2, l, ColVenc), QStringLiteral("dd/MM/yyyy"));
        n.cobranca = TextoCelulaRen(DBGrid2, l, ColCob).toInt();
        n.valor = TextoParaValor(TextoCelulaRen(DBGrid2, l, ColValor));
        n.desconto = TextoParaValor(TextoCelulaRen(DBGrid2, l, ColDesc));
        n.juros = TextoParaValor(TextoCelulaRen(DBGrid2, l, ColJuros));
        if (m_lado == TLadoRenegociacao::Receber) {
            n.lancamentoCredito = TextoParaValor(TextoCelulaRen(DBGrid2, l, ColLancCred));
            n.baixaCredito = TextoParaValor(TextoCelulaRen(DBGrid2, l, ColBaiCred));
        }
        n.numero = TextoCelulaRen(DBGrid2, l, ColDoc);
        n.conta = TextoCelulaRen(DBGrid2, l, ColConta).toInt();
        n.centroCusto = TextoCelulaRen(DBGrid2, l, ColCC).toInt();
        n.banco = TextoCelulaRen(DBGrid2, l, ColBanco).toInt();
        n.agencia = TextoCelulaRen(DBGrid2, l, ColAgencia);
        n.contaCorrente = TextoCelulaRen(DBGrid2, l, ColContaCorrente);
        n.competencia = QDate::fromString(TextoCelulaRen(DBGrid2, l, ColCompet), QStringLiteral("dd/MM/yyyy"));
        n.carteira = TextoCelulaRen(DBGrid2, l, ColCarteira).toInt();
        const QVariant emissao = QueryDoc.ativo() && !QueryDoc.vazio() ? QueryDoc.campo(QStringLiteral("docdemi")).valor() : QVariant();
        n.emissao = emissao.toDate();
        novos << n;
    }
    return novos;
}

void TFormRenDoc::NovoDocumento()
{
    const auto antigos = AntigosMarcados();
    if (antigos.isEmpty()) {
        MostrarMensagem(QStringLiteral("Indique o Parceiro padrão para a renegociação posicionando o cursor no registro desejado no Grid "
                                       "Documentos a Renegociar."),
                        tmInformacao);
        return;
    }
    const TDocumentoNovoRen proposta = PropostaDocumentoNovo(m_lado, antigos, Novos());
    const QSignalBlocker bloqueio(DBGrid2);
    const int l = DBGrid2->rowCount();
    DBGrid2->insertRow(l);
    DefinirCelulaRen(DBGrid2, l, ColVenc, QueryDoc.campo(QStringLiteral("docdvenc")).data().toString(QStringLiteral("dd/MM/yyyy")));
    DefinirCelulaRen(DBGrid2, l, ColCob, QueryDoc.campo(QStringLiteral("doctccod")).texto());
    DefinirCelulaRen(DBGrid2, l, ColValor, proposta.valor.paraTextoBR(2, false));
    DefinirCelulaRen(DBGrid2, l, ColDesc, proposta.desconto.paraTextoBR(2, false));
    DefinirCelulaRen(DBGrid2, l, ColJuros, proposta.juros.paraTextoBR(2, false));
    DefinirCelulaRen(DBGrid2, l, ColLancCred, QStringLiteral("0,00"));
    DefinirCelulaRen(DBGrid2, l, ColBaiCred, QStringLiteral("0,00"));
    DefinirCelulaRen(DBGrid2, l, ColDoc, QueryDoc.campo(QStringLiteral("docnum")).texto());
    DefinirCelulaRen(DBGrid2, l, ColConta, QueryDoc.campo(QStringLiteral("doc_conta_id")).texto());
    DefinirCelulaRen(DBGrid2, l, ColCC, QueryDoc.campo(QStringLiteral("doc_cc_id")).texto());
    // the proposal's codes are only described: the old document's codes never open a list
    m_propondo = true;
    for (int coluna : {int(ColCob), int(ColConta), int(ColCC)}) DescreverCodigo(l, coluna);
    m_propondo = false;
    AtualizarTotais();
}

void TFormRenDoc::AtualizarTotais()
{
    const auto antigos = AntigosMarcados();
    const auto novos = Novos();
    const auto t = TotaisRenegociacao(m_lado, antigos, novos);
    Decimal descAntigo, jurosAntigo, descNovo, jurosNovo;
    for (const auto &a : antigos) {
        descAntigo += a.desconto;
        jurosAntigo += a.juros;
    }
    for (const auto &n : novos) {
        descNovo += n.desconto;
        jurosNovo += n.juros;
    }
    StatusSelect->setText(QStringLiteral("Qt.Documentos: %1   Valor: %2   Desconto: %3   Juros: %4")
                              .arg(antigos.size())
                              .arg(t.brutoAntigo.paraTextoBR(2), descAntigo.paraTextoBR(2), jurosAntigo.paraTextoBR(2)));
    StatusLanc->setText(QStringLiteral("Qt.Lançados: %1   Valor: %2   Desconto: %3   Juros: %4   Diferença: %5")
                            .arg(novos.size())
                            .arg(t.brutoNovo.paraTextoBR(2), descNovo.paraTextoBR(2), jurosNovo.paraTextoBR(2),
                                 (t.liquidoAntigo - t.liquidoNovo).paraTextoBR(2)));
    StatusBar4->setText(QStringLiteral("Diferença de Qtdes.: %1   Diferença dos Totais: ").arg(antigos.size() - novos.size()) +
                        (t.brutoAntigo - t.brutoNovo).paraTextoBR(2));
    tbGravar->setEnabled(QueryDoc.ativo() && !QueryDoc.vazio());
}

void TFormRenDoc::FormClose(QObject *sender, TAcaoFechar &acao)
{
    if (DBGrid2->rowCount() > 0) {
        const int r = MostrarMensagem(QStringLiteral("Deseja salvar alterações antes de sair?"), tmGravacao);
        if (r == mrYes) {
            Gravar();
            if (DBGrid2->rowCount() > 0) {   // the save did not go through
                acao = TAcaoFechar::caNone;
                return;
            }
        } else if (r != mrNo) {
            acao = TAcaoFechar::caNone;
            return;
        }
        DBGrid2->setRowCount(0);
    }
    TFormBase::FormClose(sender, acao);
}

void TFormRenDoc::Gravar()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    try {
        if (!ValidarDataLancamentoCaixaEdit(EditCxCod, SelecionarValor(QStringLiteral("select current_date")).toDate())) return;
        const QList<int> marcados = Marcados();
        const QList<TDocumentoNovoRen> novos = Novos();
        TRenegociacao renegociacao(m_lado);
        renegociacao.Validar(marcados, novos);
        if (MostrarMensagem(QStringLiteral("Número de documentos a renegociar: %1. Prosseguir renegociação?").arg(marcados.size()),
                            tmConfirmacao) != mrYes)
            return;
        renegociacao.Gravar(marcados, novos, EditCxCod->text().trimmed().toInt());
        Selecionar();
        EditDev->setFocus();
        EditDev->selectAll();
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmInformacao);
    }
}

TFormRenDoc *AbrirRenegociacaoDocumentos(TLadoRenegociacao lado, int parceiro)
{
    TFormRenDoc *janela = lado == TLadoRenegociacao::Receber ? static_cast<TFormRenDoc *>(AbrirFormulario<TFormRenDocCReceb>())
                                                             : static_cast<TFormRenDoc *>(AbrirFormulario<TFormRenDocCPag>());
    if (janela && parceiro > 0) {
        janela->EditDev->setText(QString::number(parceiro));
        emit janela->EditDev->editingFinished();
        janela->Selecionar();
    }
    return janela;
}
