#include "finance/titles/receivables/FormCPRRec.h"

#include "finance/titles/payables/FrameFormCPRPagResumo.h"
#include "finance/titles/receivables/FormCRecebBusca.h"

#include "finance/titles/AberturaJanelasFinanceiro.h"
#include "finance/titles/JanelaTitulos.h"
#include "finance/titles/documents/FormRenDoc.h"
#include "finance/titles/receivables/TituloReceber.h"
#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/forms/PaginaRolavel.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"
#include "shell/DespachoRotinas.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QString CelulaCprRec(const QTableWidget *t, int l, int c)
{
    const QTableWidgetItem *i = t->item(l, c);
    return i ? i->text().trimmed() : QString();
}

QDate HojeServidorCprRec() { return SelecionarValor(QStringLiteral("select current_date")).toDate(); }

bool SimCprRec(const QString &pergunta) { return MostrarMensagem(pergunta, tmConfirmacao) == mrYes; }

} // namespace

TFormCPRRec::TFormCPRRec(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormCPRRec"));
    setWindowTitle(QStringLiteral("Contas a Receber"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(corpo());
    CabecalhoJanelaTitulos(corpo(), layout, QStringLiteral("CONTAS A RECEBER [V22.05.06.01]"));
    auto *ferramentas = new QHBoxLayout;
    const auto botao = [this, ferramentas](const char *nome, const char *texto) { return BotaoJanelaTitulos(corpo(), ferramentas, nome, texto); };
    tbNovo = botao("tbNovo", "&Novo");
    tbGravar = botao("tbGravar", "&Gravar");
    tbAlterar = botao("tbAlterar", "&Alterar");
    tbExcluir = botao("tbExcluir", "&Excluir");
    tbBaixar = botao("tbBaixar", "Bai&xar");
    tbBuscar = botao("tbBuscar", "&Buscar");
    tbSair = botao("tbSair", "Sai&r");
    ferramentas->addStretch();
    PanelCodigo = new QLabel(QStringLiteral(" Código => "), corpo());
    PanelCodigo->setObjectName(QStringLiteral("PanelCodigo"));
    ferramentas->addWidget(PanelCodigo);
    layout->addLayout(ferramentas);

    PageControl1 = new QTabWidget(corpo());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1, 1);
    auto *cadastro = new QWidget;
    auto *c = new QVBoxLayout(cadastro);
    auto *f = new QFormLayout;
    EditCodigo = EditJanelaTitulos(QStringLiteral("EditCodigo"), cadastro);
    f->addRow(QStringLiteral("Código"), EditCodigo);
    DBEditParCod = EditJanelaTitulos(QStringLiteral("DBEditParCod"), cadastro);
    EditParDes = EditJanelaTitulos(QStringLiteral("EditParDes"), cadastro);
    EditParDes->setReadOnly(true);
    auto *linhaPar = new QHBoxLayout;
    linhaPar->addWidget(DBEditParCod);
    linhaPar->addWidget(EditParDes, 1);
    f->addRow(QStringLiteral("Parceiro"), linhaPar);
    DBEdit6 = new QDateEdit(cadastro);
    DBEdit6->setObjectName(QStringLiteral("DBEdit6"));
    DBEdit6->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DBEdit6->setCalendarPopup(true);
    f->addRow(QStringLiteral("Dt. Emissão"), DBEdit6);
    DBEdit8 = EditJanelaTitulos(QStringLiteral("DBEdit8"), cadastro);
    f->addRow(QStringLiteral("Valor"), DBEdit8);
    auto *linhaDoc = new QHBoxLayout;
    DBEdit4 = EditJanelaTitulos(QStringLiteral("DBEdit4"), cadastro);
    DBEdit9 = EditJanelaTitulos(QStringLiteral("DBEdit9"), cadastro);
    DBEdit5 = EditJanelaTitulos(QStringLiteral("DBEdit5"), cadastro);
    DBEdit5->setToolTip(QStringLiteral("Aceita Texto"));
    linhaDoc->addWidget(DBEdit4);
    linhaDoc->addWidget(new QLabel(QStringLiteral("Série"), cadastro));
    linhaDoc->addWidget(DBEdit9);
    linhaDoc->addWidget(new QLabel(QStringLiteral("Nota Fiscal"), cadastro));
    linhaDoc->addWidget(DBEdit5);
    f->addRow(QStringLiteral("N.Fiscal"), linhaDoc);
    auto *linhaConta = new QHBoxLayout;
    DBEditContaCod = EditJanelaTitulos(QStringLiteral("DBEditContaCod"), cadastro);
    DBEditCCCod = EditJanelaTitulos(QStringLiteral("DBEditCCCod"), cadastro);
    linhaConta->addWidget(DBEditContaCod);
    linhaConta->addWidget(new QLabel(QStringLiteral("Centro de Custo"), cadastro));
    linhaConta->addWidget(DBEditCCCod);
    f->addRow(QStringLiteral("Conta"), linhaConta);
    DBEdit11 = EditJanelaTitulos(QStringLiteral("DBEdit11"), cadastro);
    DBEdit11->setMaxLength(250);
    f->addRow(QStringLiteral("Observação"), DBEdit11);
    auto *linhaGerar = new QHBoxLayout;
    EditQtdePar = EditJanelaTitulos(QStringLiteral("EditQtdePar"), cadastro);
    EditDias = EditJanelaTitulos(QStringLiteral("EditDias"), cadastro);
    EditDias->setText(QStringLiteral("30"));
    EditTCCod = EditJanelaTitulos(QStringLiteral("EditTCCod"), cadastro);
    EditTCCod->setMaxLength(3);
    MEditVenc = new QDateEdit(cadastro);
    MEditVenc->setObjectName(QStringLiteral("MEditVenc"));
    MEditVenc->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    CheckMesmoDia = new QCheckBox(QStringLiteral("Mesmo dia do Mês"), cadastro);
    CheckMesmoDia->setObjectName(QStringLiteral("CheckMesmoDia"));
    bbGerar = new QPushButton(QStringLiteral("Gerar Parcelas"), cadastro);
    bbGerar->setObjectName(QStringLiteral("bbGerar"));
    for (QWidget *w : QList<QWidget *>{EditQtdePar, new QLabel(QStringLiteral("Dias"), cadastro), EditDias,
                                       new QLabel(QStringLiteral("Tipo de Cobrança"), cadastro), EditTCCod,
                                       new QLabel(QStringLiteral("1º Vencimento"), cadastro), MEditVenc, CheckMesmoDia, bbGerar})
        linhaGerar->addWidget(w);
    f->addRow(QStringLiteral("Parcelas"), linhaGerar);
    c->addLayout(f);
    auto *grades = new QHBoxLayout;
    DBGridCP = new QTableWidget(0, 4, cadastro);
    DBGridCP->setObjectName(QStringLiteral("DBGridCP"));
    DBGridCP->setHorizontalHeaderLabels({QStringLiteral("Parc"), QStringLiteral("Dt.Vencimento"), QStringLiteral("Valor"), QStringLiteral("Cobrança")});
    DBGridCP->verticalHeader()->hide();
    DBGrid1 = new QTableWidget(0, 2, cadastro);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("C.Custo"), QStringLiteral("Percentual")});
    DBGrid1->verticalHeader()->hide();
    auto *novoRateio = new QPushButton(QStringLiteral("+ Rateio"), cadastro);
    novoRateio->setObjectName(QStringLiteral("bbNovoRateio"));
    protegerAcao(novoRateio, TDireito::Gravar);
    connect(novoRateio, &QPushButton::clicked, this, [this] {
        if (exigirDireito(DireitoEdicao())) DBGrid1->insertRow(DBGrid1->rowCount());
    });
    auto *rateio = new QVBoxLayout;
    rateio->addWidget(DBGrid1, 1);
    rateio->addWidget(novoRateio);
    grades->addWidget(DBGridCP, 2);
    grades->addLayout(rateio, 1);
    c->addLayout(grades, 1);
    AdicionarPaginaRolavel(PageControl1, cadastro, QStringLiteral("Cadastro"));
    FrameFormCPRRecResumo1 = new TFrameFormCPRPagResumo(nullptr, true);
    FrameFormCPRRecResumo1->setObjectName(QStringLiteral("FrameFormCPRRecResumo1"));
    PageControl1->addTab(FrameFormCPRRecResumo1, QStringLiteral("Resumo de Títulos"));

    protegerAcao(tbBaixar, TDireito::Alterar);
    protegerAcao(bbGerar, TDireito::Gravar);
    connect(tbNovo, &QPushButton::clicked, this, &TFormCPRRec::Novo);
    connect(tbGravar, &QPushButton::clicked, this, [this] { Gravar(); });
    connect(tbAlterar, &QPushButton::clicked, this, [this] { Alterar(); });
    connect(tbExcluir, &QPushButton::clicked, this, &TFormCPRRec::Excluir);
    connect(tbBaixar, &QPushButton::clicked, this, &TFormCPRRec::Baixar);
    connect(tbBuscar, &QPushButton::clicked, this, &TFormCPRRec::Buscar);
    connect(tbSair, &QPushButton::clicked, this, &QWidget::close);
    connect(bbGerar, &QPushButton::clicked, this, &TFormCPRRec::GerarParcelas);
    connect(EditCodigo, &QLineEdit::editingFinished, this, [this] {
        if (!m_inserindo && EditCodigo->text().toInt() > 0) Carregar(EditCodigo->text().toInt());
    });
    connect(DBEditParCod, &QLineEdit::editingFinished, this, [this] {
        EditParDes->setText(ValorTexto(SelecionarValor(QStringLiteral("select pardes from par where parcod = :0"), Parceiro())));
    });
    DefinirInsercao(false);
    resize(1100, 640);
}

int TFormCPRRec::Parceiro() const { return DBEditParCod->text().trimmed().toInt(); }

void TFormCPRRec::DefinirInsercao(bool inserindo)
{
    m_inserindo = inserindo;
    for (QLineEdit *e : {DBEditParCod, DBEdit8, DBEdit4, DBEdit9, DBEdit5, DBEdit11, DBEditContaCod, DBEditCCCod, EditQtdePar, EditDias, EditTCCod})
        e->setReadOnly(!inserindo);
    DBEdit6->setEnabled(inserindo);
    bbGerar->setEnabled(inserindo);
    tbGravar->setEnabled(inserindo);
    EditCodigo->setReadOnly(inserindo);
    DBGridCP->setEditTriggers(inserindo ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    DBGrid1->setEditTriggers(inserindo ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
}

void TFormCPRRec::Novo()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    m_titulo = 0;
    m_empresa = EmpresaAtual;
    for (QLineEdit *e : {EditCodigo, DBEditParCod, EditParDes, DBEdit8, DBEdit4, DBEdit9, DBEdit5, DBEdit11, DBEditContaCod, DBEditCCCod, EditQtdePar})
        e->clear();
    const QDate hoje = HojeServidorCprRec();
    DBEdit6->setDate(hoje);
    MEditVenc->setDate(hoje.addDays(30));
    DBGridCP->setRowCount(0);
    DBGrid1->setRowCount(0);
    PanelCodigo->setText(QStringLiteral(" Código => "));
    DefinirInsercao(true);
    DBEditParCod->setFocus();
}

void TFormCPRRec::GerarParcelas()
{
    if (!exigirDireito(DireitoEdicao())) return;
    const int quantidade = EditQtdePar->text().toInt();
    const int intervalo = EditDias->text().toInt();
    if (quantidade <= 0) return;
    const QString termo = PerguntaPrazoGeracao(quantidade, intervalo, PrazoMaximoCliente(TConexaoServico(), Parceiro()));
    if (!termo.isEmpty() && !SimCprRec(termo)) {
        EditQtdePar->clear();
        EditQtdePar->setFocus();
        return;
    }
    const auto parcelas = GerarParcelasTitulo(quantidade, TextoParaValor(DBEdit8->text()), MEditVenc->date(), intervalo, CheckMesmoDia->isChecked(),
                                              EditTCCod->text().toInt(), DBEdit6->date());
    DBGridCP->setRowCount(0);
    for (const auto &p : parcelas) {
        const int l = DBGridCP->rowCount();
        DBGridCP->insertRow(l);
        DBGridCP->setItem(l, 0, new QTableWidgetItem(QString::number(p.numero)));
        DBGridCP->setItem(l, 1, new QTableWidgetItem(p.vencimento.toString(QStringLiteral("dd/MM/yyyy"))));
        DBGridCP->setItem(l, 2, new QTableWidgetItem(p.valor.paraTextoBR(2, false)));
        DBGridCP->setItem(l, 3, new QTableWidgetItem(QString::number(p.cobranca)));
    }
}

TTituloReceber TFormCPRRec::TituloDigitado() const
{
    TTituloReceber t;
    t.empresa = m_empresa > 0 ? m_empresa : EmpresaAtual;
    t.parceiro = Parceiro();
    t.emissao = DBEdit6->date();
    t.total = TextoParaValor(DBEdit8->text());
    t.documento = DBEdit4->text().trimmed().toInt();
    t.serie = DBEdit9->text().trimmed();
    t.notaFiscal = DBEdit5->text().trimmed();
    t.obs = DBEdit11->text();
    t.conta = DBEditContaCod->text().toInt();
    t.centroCusto = DBEditCCCod->text().toInt();
    for (int l = 0; l < DBGridCP->rowCount(); ++l) {
        TParcelaTitulo p;
        p.numero = CelulaCprRec(DBGridCP, l, 0).toInt();
        p.vencimento = QDate::fromString(CelulaCprRec(DBGridCP, l, 1), QStringLiteral("dd/MM/yyyy"));
        p.competencia = p.vencimento;
        p.valor = TextoParaValor(CelulaCprRec(DBGridCP, l, 2));
        // a loaded row shows "code - description"
        p.cobranca = CelulaCprRec(DBGridCP, l, 3).section(u' ', 0, 0).toInt();
        t.parcelas << p;
    }
    for (int l = 0; l < DBGrid1->rowCount(); ++l)
        if (!CelulaCprRec(DBGrid1, l, 0).isEmpty() || !CelulaCprRec(DBGrid1, l, 1).isEmpty())
            t.rateio << TRateioTitulo{CelulaCprRec(DBGrid1, l, 0).toInt(), TextoParaValor(CelulaCprRec(DBGrid1, l, 1))};
    return t;
}

bool TFormCPRRec::Gravar()
{
    if (!exigirDireito(DireitoEdicao())) return false;
    if (!m_inserindo || !SimCprRec(QStringLiteral("Tem certeza que deseja continuar?"))) return false;
    try {
        const TTituloReceber t = TituloDigitado();
        TGravacaoTituloReceber gravacao;
        if (!gravacao.Validar(t, HojeServidorCprRec(), SimCprRec)) return false;
        const int codigo = gravacao.Gravar(t);
        DefinirInsercao(false);
        Carregar(codigo);
        return true;
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
}

void TFormCPRRec::Buscar()
{
    TFormCRecebBusca busca(this);
    if (busca.exec() == QDialog::Accepted && busca.TituloEscolhido() > 0) Carregar(busca.TituloEscolhido(), busca.EmpresaEscolhida());
}

void TFormCPRRec::Carregar(int titulo, int empresa)
{
    if (empresa <= 0) empresa = EmpresaAtual;
    TConsulta q(QStringLiteral("select cprcod, cprparcod, pardes, cprdemi, cprvt, cprdocnum, cprdocserie, cpr_notafiscal, cprobs, cpr_conta_id, cpr_cc_id"
                               " from cpr left join par on parcod = cprparcod where cprcod = :0 and cprempparcod = :1"));
    q.definirParametros(QVariantList{titulo, empresa});
    q.abrir();
    if (q.vazia()) {
        MostrarMensagem(QStringLiteral("Título %1 não encontrado.").arg(titulo), tmInformacao);
        return;
    }
    DefinirInsercao(false);
    m_titulo = titulo;
    m_empresa = empresa;
    PanelCodigo->setText(QStringLiteral(" Código => ") + QStringLiteral("%1").arg(titulo, 4, 10, QLatin1Char('0')));
    EditCodigo->setText(QString::number(titulo));
    DBEditParCod->setText(q.texto(QStringLiteral("cprparcod")));
    EditParDes->setText(q.texto(QStringLiteral("pardes")));
    DBEdit6->setDate(q.data(QStringLiteral("cprdemi")));
    DBEdit8->setText(q.decimal(QStringLiteral("cprvt")).paraTextoBR(2, false));
    DBEdit4->setText(q.texto(QStringLiteral("cprdocnum")));
    DBEdit9->setText(q.texto(QStringLiteral("cprdocserie")));
    DBEdit5->setText(q.texto(QStringLiteral("cpr_notafiscal")));
    DBEdit11->setText(q.texto(QStringLiteral("cprobs")));
    DBEditContaCod->setText(q.texto(QStringLiteral("cpr_conta_id")));
    DBEditCCCod->setText(q.texto(QStringLiteral("cpr_cc_id")));
    // instalments and apportionment, descriptions joined in
    TConsulta p(QStringLiteral("select cprpgcod, cprpgdvenc, cprpgv, cprpgtccod, tcdes from cprpg left join tc on tccod = cprpgtccod"
                               " where cprpgcprcod = :0 and cprpgcprempparcod = :1 and cprpgsta not in ('D','X') order by cprpgcod"));
    p.definirParametros(QVariantList{titulo, empresa});
    p.abrir();
    DBGridCP->setRowCount(0);
    for (p.primeiro(); !p.eof(); p.proximo()) {
        const int l = DBGridCP->rowCount();
        DBGridCP->insertRow(l);
        DBGridCP->setItem(l, 0, new QTableWidgetItem(p.texto(QStringLiteral("cprpgcod"))));
        DBGridCP->setItem(l, 1, new QTableWidgetItem(p.data(QStringLiteral("cprpgdvenc")).toString(QStringLiteral("dd/MM/yyyy"))));
        DBGridCP->setItem(l, 2, new QTableWidgetItem(p.decimal(QStringLiteral("cprpgv")).paraTextoBR(2)));
        DBGridCP->setItem(l, 3, new QTableWidgetItem(p.texto(QStringLiteral("cprpgtccod")) + QStringLiteral(" - ") + p.texto(QStringLiteral("tcdes"))));
    }
    EditQtdePar->setText(QString::number(ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from cprpg where cprpgcprcod = :0 and cprpgcprempparcod = :1"),
                                                QVariantList{titulo, empresa}))));
    TConsulta r(QStringLiteral("select rc_cc_id, rc_perc from rateio_conta where rc_cprcod = :0 and rc_cprempparcod = :1 order by rc_id"));
    r.definirParametros(QVariantList{titulo, empresa});
    r.abrir();
    DBGrid1->setRowCount(0);
    for (r.primeiro(); !r.eof(); r.proximo()) {
        const int l = DBGrid1->rowCount();
        DBGrid1->insertRow(l);
        DBGrid1->setItem(l, 0, new QTableWidgetItem(r.texto(QStringLiteral("rc_cc_id"))));
        DBGrid1->setItem(l, 1, new QTableWidgetItem(r.decimal(QStringLiteral("rc_perc")).paraTextoBR(2)));
    }
}

void TFormCPRRec::Excluir()
{
    if (!exigirDireito(TDireito::Excluir)) return;
    if (m_titulo <= 0) return;
    try {
        if (TituloPossuiDocumento(m_empresa, m_titulo, {QStringLiteral("BA")})) {
            MostrarMensagem(MensagemExclusaoTituloBaixado, tmAdvertencia);
            return;
        }
        if (MostrarMensagem(QStringLiteral("Deseja realmente excluir esta conta?"), tmExclusao) != mrYes) return;
        ExcluirTituloReceber(m_empresa, m_titulo);
        Carregar(m_titulo, m_empresa);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

void TFormCPRRec::Alterar()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (m_titulo <= 0 || !TituloPossuiDocumento(m_empresa, m_titulo)) return;
    if (!SimCprRec(QStringLiteral("Esta conta não pode ser alterada na rotina de Lançamento.\r\n"
                                  "Deseja abrir a rotina Renegociação de Contas a Receber para realizar a alteração?")))
        return;
    AbrirRenegociacaoDocumentos(TLadoRenegociacao::Receber, Parceiro());
}

void TFormCPRRec::Baixar()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (m_titulo <= 0) return;
    if (TituloPossuiDocumento(m_empresa, m_titulo, {QStringLiteral("LA"), QStringLiteral("AN")})) {
        if (!SimCprRec(QStringLiteral("Deseja abrir a rotina Baixa de Contas a Receber para realizar a operação?"))) return;
        // by its key, so the user's right to the settlement window is checked (a refusal raises)
        try {
            if (!AbrirRotinaPorChave(QStringLiteral("formbairec"))) return;
        } catch (const Excecao &e) {
            MostrarMensagem(e.mensagem(), tmAdvertencia);
            return;
        }
        TPredefinicaoBaixa p;
        p.lado = QStringLiteral("RECEBER");
        p.qualquerData = true;
        p.parceiro = Parceiro();
        p.notaFiscal = DBEdit4->text().trimmed();
        p.de = p.ate = DBEdit6->date();
        AbrirBaixaTitulos(p);
    } else if (TituloPossuiDocumento(m_empresa, m_titulo, {QStringLiteral("BA")})) {
        MostrarMensagem(QStringLiteral("Documento já baixado anteriormente."), tmAdvertencia);
    } else {
        MostrarMensagem(QStringLiteral("O documento selecionado não esta efetivado, portanto não pode ser baixado."), tmAdvertencia);
    }
}
