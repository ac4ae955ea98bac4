/*
 * Maintains one representative, stored as two records: the party (par fields, DM->QPar) and its
 * role (rca fields, DM->QPapel). The constructor builds two pages of bound edits and six follow-up
 * pages, then hooks the state and record events. A record change refreshes the descriptions, the
 * definition date and the debit/credit panel; a state change enables the list buttons and the
 * date. Follow-up pages send signals that open a DMRCA dataset for the current code, total it,
 * print it or export it.
 */
#include "registers/parties/representatives/FormRCA.h"

#include "framework/forms/PaginaRolavel.h"
#include "framework/db/AcessoServidor.h"
#include "framework/forms/Ajuda.h"
#include "framework/core/Aplicacao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/input/CompCtrl.h"
#include "framework/crud/ControleCRUD.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/CriadorSQL.h"
#include "framework/search/Descricoes.h"
#include "framework/net/EnderecoWeb.h"
#include "framework/core/Excecao.h"
#include "framework/output/FonteDataSet.h"
#include "framework/output/FormExportaArq.h"
#include "framework/forms/Mensagem.h"
#include "framework/crud/PainelCadastro.h"
#include "framework/search/PesquisarReabrir.h"
#include "framework/search/RotinasCadastroPesquisa.h"
#include "framework/session/Sessao.h"
#include "framework/crud/TratamentoGravacao.h"
#include "framework/input/VinculoCampo.h"
#include "registers/parties/representatives/ControlesRCA.h"
#include "registers/parties/representatives/PaginaAcompanhamentoRCA.h"
#include "registers/parties/representatives/PainelDebitoCreditoRCA.h"
#include "shell/DespachoRotinas.h"
#include "shell/MenuClassico.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QApplication>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The eight columns are matched by position with the list of edits in aoMudarRegistro. The
// supervisor's name comes twice, third and eighth, and EditSupDes stands at both places there. A
// column added or moved here needs the same change in that list.
const QString kDescricoesRCA = QStringLiteral(
    "Select (select crdes from cr where crcod=rcacrcod),(select bandes from ban where bancod=rcabancod), "
    "(select pardes from par where parcod = rcasupparcod ), (select mundes from mun where muncod = parmuncod ), "
    "(select munufsigla from mun where muncod = parmuncod ), (select lpdes from lp where lpcod = rcalpcod ), "
    "(select pardes from par where parcod = rca_fv_empparcod ), (select pardes from par where parcod = rcasupparcod ) "
    "from rca join par on parcod = rcaparcod and rcaparcod=:0");

// Ordering by parsit puts "A" before "I", so active representatives come first. The column also
// has to stay in the result because tbBuscarClick highlights rows by it.
const QString kBuscaRCA = QStringLiteral(
    "select rcaparcod,pardes as nome,parfan as apelido,parcnpjcpf as CPF, parsit from rca,par where (rcaparcod=parcod) and "
    "(pardes like :0) order by parsit");

QCheckBox *marca(QWidget *pai, const char *nome, const char *texto)
{
    auto *c = new QCheckBox(QString::fromUtf8(texto), pai);
    c->setObjectName(QString::fromLatin1(nome));
    return c;
}

// Each item pairs a shown text with the value stored as item data, such as "Ativo" with "A". The
// text can therefore change without touching the stored value.
QComboBox *combo(QWidget *pai, const char *nome, std::initializer_list<std::pair<const char *, QVariant>> itens)
{
    auto *c = new QComboBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    for (const auto &[texto, dado] : itens) c->addItem(QString::fromUtf8(texto), dado);
    return c;
}

// E-mail and web addresses: typed in lower case, a double click opens them.
class TEnderecoEletronico : public QObject {
public:
    // The edit is the parent, so the helper lives exactly as long as the control it watches and
    // needs no member in the form.
    TEnderecoEletronico(QLineEdit *e, const QString &tipo) : QObject(e), m_edit(e), m_tipo(tipo)
    {
        e->installEventFilter(this);
        connect(e, &QLineEdit::textEdited, this, [this](const QString &t) {
            const QString minusculo = t.toLower();
            // Ends the recursion: the signal sent below comes back here with text already in lower
            // case and stops at this test.
            if (minusculo == t) return;
            // setText moves the cursor to the end, so the position is saved and put back.
            // Otherwise, typing a capital in the middle of an address would throw the user to its
            // end.
            const int cursor = m_edit->cursorPosition();
            m_edit->setText(minusculo);
            m_edit->setCursorPosition(cursor);
            // setText does not send textEdited, so it is sent by hand to give the other listeners
            // the lowered text. Typing "Ana@X" reaches them a second time as "ana@x".
            emit m_edit->textEdited(minusculo);
        });
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // An empty edit opens nothing. The opening is wrapped because an exception must not travel
        // through Qt's event dispatch.
        if (o == m_edit && e->type() == QEvent::MouseButtonDblClick && !m_edit->text().trimmed().isEmpty())
            ExecutarTratandoExcecao([this] { AbrirEnderecoWeb(m_edit->text().trimmed(), m_tipo); });
        // The event is not consumed, so the edit still reacts to the double click in its usual
        // way.
        return QObject::eventFilter(o, e);
    }

private:
    QLineEdit *m_edit;
    QString m_tipo;
};

// Ctrl+Left / Ctrl+Right on any control of the window: the previous / next page.
class TTeclasPaginas : public QObject {
public:
    // Installed on the application, not on the window, so it sees a key before the focused control
    // does. The window is the parent, which ends the filter together with it.
    TTeclasPaginas(QWidget *janela, QTabWidget *paginas) : QObject(janela), m_janela(janela), m_paginas(paginas)
    {
        qApp->installEventFilter(this);
    }
    ~TTeclasPaginas() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // This filter receives the events of the whole application, so unrelated ones leave at the
        // first test. The widget test is also what makes the cast further down valid.
        if (e->type() != QEvent::KeyPress || !o->isWidgetType()) return false;
        const auto *k = static_cast<QKeyEvent *>(e);
        if (!(k->modifiers() & Qt::ControlModifier) || (k->key() != Qt::Key_Left && k->key() != Qt::Key_Right)) return false;
        auto *w = static_cast<QWidget *>(o);
        // Other windows keep their own use of these keys. With no pages there is nothing to move
        // to.
        if (w->window() != m_janela || m_paginas->count() == 0) return false;
        const int n = m_paginas->count();
        const int atual = m_paginas->currentIndex();
        // Wraps at both ends. With eight pages, left on index 0 goes to 7 and right on index 7
        // goes to 0.
        m_paginas->setCurrentIndex(k->key() == Qt::Key_Left ? (atual <= 0 ? n - 1 : atual - 1) : (atual >= n - 1 ? 0 : atual + 1));
        // Consumes the key, so a focused edit does not also move its cursor by a word.
        return true;
    }

private:
    QWidget *m_janela;
    QTabWidget *m_paginas;
};

} // namespace

TFormRCA::TFormRCA(QWidget *pai) : TFormCRUDParceiro(QStringLiteral("formrca"), pai)
{
    setObjectName(QStringLiteral("FormRCA"));
    setWindowTitle(QStringLiteral("Manutenção de Vendedores / RCAs"));
    setWindowState(windowState() | Qt::WindowMaximized);   // opens maximised
    definirTitulo(QStringLiteral("VENDEDOR/RCA [v26.08.06.01]"));
    definirTopicoAjuda(TopicoAjuda);
    MostrarBotaoBarra(this, QStringLiteral("tbImprimir"), false);
    MostrarBotaoBarra(this, QStringLiteral("tbCopiar"), false);
    definirDica(QStringLiteral("tbListagem"), QStringLiteral("Listagem de Representantes Comerciais de Venda"));

    // Needed before montarAcompanhamento, which passes a reference to it to each follow-up page.
    // The window is its parent and deletes it.
    DMRCA = new TDMRCA(this);

    DBEditParDes = Painel->adicionarCampo(QStringLiteral("DBEditParDes"), QStringLiteral("Descrição"), QStringLiteral("pardes"), 80);
    DBEditParFan = Painel->adicionarCampo(QStringLiteral("DBEditParFan"), QStringLiteral("Apelido"), QStringLiteral("parfan"), 80);
    TCompCtrl::Create(DBEditParDes)->MaiusculasSemAcento();
    TCompCtrl::Create(DBEditParFan)->MaiusculasSemAcento();
    PageControl1 = new QTabWidget(Painel);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // Inserts the pages before the last item already in the panel's layout and gives them the
    // stretch. The cast relies on the panel using a QVBoxLayout.
    static_cast<QVBoxLayout *>(Painel->layout())->insertWidget(Painel->layout()->count() - 1, PageControl1, 1);
    // the pages scroll: the window fits a laptop screen
    auto pagina = [this](const char *titulo) { return AdicionarPaginaRolavel(PageControl1, new QWidget, QString::fromUtf8(titulo)); };
    // The order of these three calls is the order of the tabs.
    montarPaginaRCA(pagina("RCA"));
    montarPaginaGerencial(pagina("Dados Gerenciais"));
    montarAcompanhamento();

    // Ctrl with the arrows moves between the pages, wherever the focus is (edits would
    // otherwise take the keys to move by words)
    new TTeclasPaginas(this, PageControl1);

    // Hooked last, because the handlers use controls such as DateTimePickerDebCred and
    // PainelDebCred without testing them, and these exist only once the pages are built.
    EstadoCRUD1->aoMudarDeEstado = [this](TEstadoTela e) { aoMudarEstado(e); };
    EstadoCRUD1->aoMudarDeRegistro = [this](TDataSet &) { aoMudarRegistro(); };
}

TFormRCA::~TFormRCA() = default;

// Registers a code edit and its button as one lookup. The statements are kept in m_sqlPesquisa and
// handed out on request by SQLPesquisa, so one provider serves all the lookups of the window.
void TFormRCA::vincularLookup(QLineEdit *codigo, QToolButton *botao, const QList<QWidget *> &descricoes, const QString &sqlDescricao,
                              const QString &sqlLista)
{
    // Stored under both controls, so the request finds its statements whether it names the edit or
    // the button.
    m_sqlPesquisa.insert(codigo, {sqlDescricao, sqlLista});
    m_sqlPesquisa.insert(botao, {sqlDescricao, sqlLista});
    TCompCtrl::Create(codigo)->SomenteNumeros();
    TCriadorLookup::Create(codigo, descricoes, botao, Provedor());
}

// An unknown control or another type leaves sql as the caller passed it.
void TFormRCA::SQLPesquisa(QWidget *controle, int tipo, QString &sql) const
{
    const auto it = m_sqlPesquisa.constFind(controle);
    if (it == m_sqlPesquisa.constEnd()) return;
    if (tipo == slDescricao) sql = it->first;
    else if (tipo == slLista) sql = it->second;
}

// The function may be kept by objects that outlive the window, so it holds a QPointer instead of
// this. Once the window is gone, the call does nothing.
TEventoSQLLookup TFormRCA::Provedor()
{
    QPointer<TFormRCA> janela(this);
    return [janela](QWidget *controle, int tipo, QString &sql) {
        if (janela) janela->SQLPesquisa(controle, tipo, sql);
    };
}

// The flag papel chooses the record the edit is bound to: true for the role (rca fields), false
// for the party (par fields). A field bound to the wrong one would be looked for in the other
// dataset.
QLineEdit *TFormRCA::editCampo(QWidget *pagina, const char *nome, const char *campo, int maximo, bool papel)
{
    QLineEdit *e = CriarEditRCA(pagina, QString::fromLatin1(nome), maximo);
    if (papel) vincularPapel(e, QString::fromLatin1(campo));
    else Painel->vincular(e, QString::fromLatin1(campo));
    return e;
}

QToolButton *TFormRCA::botaoLista(const char *nome, const char *dica)
{
    QToolButton *b = Painel->criarBotaoLista(QString::fromLatin1(nome), QString::fromUtf8(dica));
    // Collected so that aoMudarEstado can enable and disable all of them in one loop.
    BotoesLista << b;
    return b;
}

// Builds a whole lookup row: code, button, description and statements. It binds to the role record
// and takes a single description, so it suits rca codes only.
void TFormRCA::linhaCodigo(QFormLayout *f, QWidget *pagina, const TLinhaCodigo &l, QLineEdit *&codigo, QLineEdit *&descricao,
                           const QString &sqlDescricao, const QString &sqlLista)
{
    // Up to nine digits, which keeps the code within a 32-bit integer.
    codigo = editCampo(pagina, l.nome, l.campo, 9, true);
    QToolButton *botao = botaoLista(l.botao, l.dica);
    descricao = CriarDescricaoRCA(pagina, QString::fromUtf8(l.descricao));
    vincularLookup(codigo, botao, {descricao}, sqlDescricao, sqlLista);
    f->addRow(QString::fromUtf8(l.rotulo), LinhaControlesRCA({codigo, botao, descricao}));
}

void TFormRCA::montarPaginaRCA(QWidget *p)
{
    auto *f = new QFormLayout(p);
    // The two shortcuts differ only in the record they bind to, par for the party and rca for the
    // role. Choose by the table that holds the field.
    auto par = [this, p](const char *nome, const char *campo, int maximo = 0) { return editCampo(p, nome, campo, maximo, false); };
    auto rca = [this, p](const char *nome, const char *campo, int maximo = 0) { return editCampo(p, nome, campo, maximo, true); };
    auto lista = [this](const char *nome, const char *dica) { return botaoLista(nome, dica); };
    auto rotulo = [p](const char *texto) { return new QLabel(QString::fromUtf8(texto), p); };

    DBEditParCNPJCPF = par("DBEditParCNPJCPF", "parcnpjcpf", 18);
    DBEditParIERG = par("DBEditParIERG", "parierg", 20);
    f->addRow(QStringLiteral("C.P.F./C.N.P.J."), LinhaControlesRCA({DBEditParCNPJCPF, rotulo("I.E."), DBEditParIERG}));
    DBEditParRua = par("DBEditParRua", "parrua", 60);
    f->addRow(QStringLiteral("Endereço"), DBEditParRua);
    DBEditParBai = par("DBEditParBai", "parbai", 60);
    DBEditParCEP = par("DBEditParCEP", "parcep", 10);
    f->addRow(QStringLiteral("Bairro"), LinhaControlesRCA({DBEditParBai, rotulo("C.E.P"), DBEditParCEP}));
    // Put together by hand rather than with linhaCodigo, because parmuncod belongs to the party
    // record and the lookup fills two descriptions, the city and its state.
    DBEditParMunCod = par("DBEditParMunCod", "parmuncod", 9);
    QToolButton *bbMun = lista("bbMun", "Listagem de Cidades");
    EditMunDes = CriarDescricaoRCA(p, QStringLiteral("EditMunDes"));
    EditMunUF = CriarDescricaoRCA(p, QStringLiteral("EditMunUF"));
    EditMunUF->setMaximumWidth(40);
    f->addRow(QStringLiteral("Cidade"), LinhaControlesRCA({DBEditParMunCod, bbMun, EditMunDes, EditMunUF}));
    const TCriadorSQL mun(QStringLiteral("mun"), QStringLiteral("muncod"), QStringLiteral("mundes as descricao,munufsigla as UF"));
    // The description edits follow the order of the columns asked for above: mundes first, then
    // munufsigla.
    vincularLookup(DBEditParMunCod, bbMun, {EditMunDes, EditMunUF}, mun.SQLDescricao, mun.SQLLista);

    DBEditParDDDFone = par("DBEditParDDDFone", "pardddfone", 10);
    DBEditParFone = par("DBEditParFone", "parfone", 15);
    DBEditParDDDFax = par("DBEditParDDDFax", "pardddfax", 10);
    DBEditParFax = par("DBEditParFax", "parfax", 15);
    DBEditParDDDCel = par("DBEditParDDDCel", "pardddcel", 10);
    DBEditParCel = par("DBEditParCel", "parcel", 15);
    f->addRow(QStringLiteral("Fone"), LinhaControlesRCA({DBEditParDDDFone, DBEditParFone, rotulo("Fax"), DBEditParDDDFax, DBEditParFax, rotulo("Celular"),
                                            DBEditParDDDCel, DBEditParCel}));
    // Only the area codes are limited to digits; the numbers themselves accept other characters.
    for (QLineEdit *e : {DBEditParDDDFone, DBEditParDDDFax, DBEditParDDDCel}) {
        e->setMaximumWidth(50);
        TCompCtrl::Create(e)->SomenteNumeros();
    }
    DBEditParEmail = par("DBEditParEmail", "paremail", 50);
    DBEditParWWW = par("DBEditParWWW", "parwww", 50);
    // Not stored: each helper belongs to its edit. The second argument is the address type given
    // to AbrirEnderecoWeb on a double click.
    new TEnderecoEletronico(DBEditParEmail, QStringLiteral("E"));
    new TEnderecoEletronico(DBEditParWWW, QStringLiteral("H"));
    f->addRow(QStringLiteral("e-mail"), LinhaControlesRCA({DBEditParEmail, rotulo("www"), DBEditParWWW}));

    auto *rg = new QGroupBox(QStringLiteral("Dados RG "), p);
    rg->setObjectName(QStringLiteral("GroupRG"));
    auto *frg = new QHBoxLayout(rg);
    DBEditParRG = par("DBEditParRG", "parrg", 20);
    DBEditParRGUF = par("DBEditParRGUF", "parrguf", 2);
    DBEditParRGOrg = par("DBEditParRGOrg", "parrgorg", 20);
    DBEditParRGDEmi = par("DBEditParRGDEmi", "parrgdemi", 10);
    for (auto [w, t] : {std::pair<QWidget *, const char *>{DBEditParRG, "RG"}, {DBEditParRGUF, "UF de emi."}, {DBEditParRGOrg, "Orgao.Emi"},
                        {DBEditParRGDEmi, "Dt. Emissão"}}) {
        frg->addWidget(new QLabel(QString::fromUtf8(t), rg));
        // The shortcut par created these edits on the page, so they are moved to the group that
        // displays them.
        w->setParent(rg);
        frg->addWidget(w);
    }
    TCompCtrl::Create(DBEditParRG)->SomenteNumeros();
    f->addRow(rg);

    DBEditParDCad = par("DBEditParDCad", "pardcad", 10);
    DBEditParDCad->setReadOnly(true);
    DBEditParDCad->setFocusPolicy(Qt::NoFocus);
    // The edit and its binding are separate objects, so the binding is made read-only as well. The
    // test covers a control without a binding.
    if (TVinculoCampo *v = VinculoDoControle(DBEditParDCad)) v->definirSomenteLeitura(true);
    // The stored letters are the ones used elsewhere in this form: tbBuscarClick paints the rows
    // with "I" red.
    ComboSituacao = combo(p, "ComboSituacao", {{"Ativo", QStringLiteral("A")}, {"Inativo", QStringLiteral("I")}});
    Painel->vincular(ComboSituacao, QStringLiteral("parsit"));
    CheckDravel = marca(p, "CheckDravel", "Usa Export. Dravel");
    Painel->vincular(CheckDravel, QStringLiteral("parusaexportdravel"));
    f->addRow(QStringLiteral("Data de Cadastro"), LinhaControlesRCA({DBEditParDCad, rotulo("Situação"), ComboSituacao, CheckDravel}));

    DBEditRCAPIS = rca("DBEditRCAPIS", "rcapis", 20);
    DBEditRCAFili = rca("DBEditRCAFili", "rcafili", 80);
    DBEditRCADNasc = rca("DBEditRCADNasc", "rcadnasc", 10);
    f->addRow(QStringLiteral("PIS"), LinhaControlesRCA({DBEditRCAPIS, rotulo("Filiação"), DBEditRCAFili, rotulo("Dt.Nasc"), DBEditRCADNasc}));
    const TCriadorSQL ban(QStringLiteral("ban"), QStringLiteral("bancod"), QStringLiteral("bandes as descricao"));
    // The initializer follows the fields of TLinhaCodigo: label, edit, field, button, hint,
    // description. All are plain strings, so a swapped pair would still compile.
    linhaCodigo(f, p, {"Banco", "DBEditRCABanCod", "rcabancod", "bbBanco", "Listagem de Bancos", "EditBanDes"}, DBEditRCABanCod, EditBanDes,
                ban.SQLDescricao, ban.SQLLista);
    DBEditRCAAg = rca("DBEditRCAAg", "rcaag", 10);
    DBEditRCAAgDV = rca("DBEditRCAAgDV", "rca_agdv", 1);
    DBEditRCACC = rca("DBEditRCACC", "rcacc", 10);
    DBEditRCACCDV = rca("DBEditRCACCDV", "rca_ccdv", 1);
    for (QLineEdit *e : {DBEditRCAAgDV, DBEditRCACCDV}) e->setMaximumWidth(30);
    f->addRow(QStringLiteral("Agência"), LinhaControlesRCA({DBEditRCAAg, rotulo("DV"), DBEditRCAAgDV, rotulo("Conta Corrente"), DBEditRCACC, rotulo("DV"),
                                               DBEditRCACCDV}));
    DBEditRCAPix = rca("DBEditRCAPix", "rcapix", 60);
    f->addRow(QStringLiteral("PIX"), DBEditRCAPix);
    DBEditRCACodCont = rca("DBEditRCACodCont", "rcacodcont", 20);
    DBEditRCACodHistCont = rca("DBEditRCACodHistCont", "rcacodhistcont", 6);
    DBEditRCASeqCont = rca("DBEditRCASeqCont", "rcaseqcont", 6);
    TCompCtrl::Create(DBEditRCACodHistCont)->SomenteNumeros();
    TCompCtrl::Create(DBEditRCASeqCont)->SomenteNumeros();
    f->addRow(QStringLiteral("Cód.Contábil"), LinhaControlesRCA({DBEditRCACodCont, rotulo("Cód.Histórico Contábil"), DBEditRCACodHistCont,
                                                    rotulo("Seq.Contábil"), DBEditRCASeqCont}));
    DBEditRCAObs1 = rca("DBEditRCAObs1", "rcaobs1", 254);
    DBEditRCAObs2 = rca("DBEditRCAObs2", "rcaobs2", 254);
    DBEditRCAObs3 = rca("DBEditRCAObs3", "rcaobs3", 254);
    f->addRow(QStringLiteral("Observação"), DBEditRCAObs1);
    f->addRow(QString(), DBEditRCAObs2);
    f->addRow(QString(), DBEditRCAObs3);

    // The e-mail and web edits are left out because TEnderecoEletronico keeps them in lower case.
    // The name and nickname received the same rule in the constructor.
    for (QLineEdit *e : {DBEditParRua, DBEditParBai, DBEditRCAPIS, DBEditRCAFili, DBEditRCAPix, DBEditRCAObs1, DBEditRCAObs2, DBEditRCAObs3,
                         DBEditParIERG, DBEditParRGUF, DBEditParRGOrg})
        TCompCtrl::Create(e)->MaiusculasSemAcento();
}

// Builds the page of commercial settings: the debit/credit group, the panel with the calculated
// figures, and the lookups and options of the role. Nearly all its controls are bound to QPapel;
// the definition date is the exception.
void TFormRCA::montarPaginaGerencial(QWidget *p)
{
    auto *layout = new QVBoxLayout(p);
    auto rca = [this, p](const char *nome, const char *campo, int maximo = 0) { return editCampo(p, nome, campo, maximo, true); };

    auto *debcred = new QGroupBox(QStringLiteral("Débito / Crédito"), p);
    debcred->setObjectName(QStringLiteral("GroupDefinicaoDebCred"));
    auto *fd = new QFormLayout(debcred);
    CheckUsaDebCred = marca(debcred, "CheckUsaDebCred", "Usa Débito/Crédito");
    vincularPapel(CheckUsaDebCred, QStringLiteral("rcausadebcred"));
    CheckUsaBonifTroca = marca(debcred, "CheckUsaBonifTroca", "Usa Bonificação / Troca");
    vincularPapel(CheckUsaBonifTroca, QStringLiteral("rca_usa_bonif_troca_dc"));
    fd->addRow(LinhaControlesRCA({CheckUsaDebCred, CheckUsaBonifTroca}));
    DBEditLimite = rca("DBEditLimite", "rcadclimite", 15);
    DBEditLimite->setParent(debcred);
    // Not bound to a field. aoMudarRegistro loads it from rca_d_debcred and tbGravarClick writes
    // it back, so a change to this control has to consider both places.
    DateTimePickerDebCred = new QDateEdit(debcred);
    DateTimePickerDebCred->setObjectName(QStringLiteral("DateTimePickerDebCred"));
    DateTimePickerDebCred->setCalendarPopup(true);
    DateTimePickerDebCred->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DateTimePickerDebCred->setDate(DataHoraServidor().date());
    // Disabled until aoMudarEstado sees an insertion or an alteration.
    DateTimePickerDebCred->setEnabled(false);
    fd->addRow(QStringLiteral("Limite Especial"), LinhaControlesRCA({DBEditLimite, new QLabel(QStringLiteral("Dt.Definição"), debcred), DateTimePickerDebCred}));
    DBEditPercBonus = rca("DBEditPercBonus", "rca_debcred_perc_bonus", 10);
    DBEditPercBonus->setParent(debcred);
    fd->addRow(QStringLiteral("Bonus para PV/NF positivados (%)"), DBEditPercBonus);
    for (QLineEdit *e : {DBEditLimite, DBEditPercBonus}) TCompCtrl::Create(e)->SomenteValorDecimal();
    layout->addWidget(debcred);
    // Display only: CarregarDebitoCredito fills it with the values calculated by the database.
    PainelDebCred = new TPainelDebitoCreditoRCA(p);
    layout->addWidget(PainelDebCred);
    // while editing, a new limit, date or bonus asks the server again
    connect(DBEditLimite, &QLineEdit::editingFinished, this, [this] { CarregarDebitoCredito(); });
    connect(DBEditPercBonus, &QLineEdit::editingFinished, this, [this] { CarregarDebitoCredito(); });
    // dateChanged is also sent when code sets the date, so the test limits the query to a role
    // record being edited.
    connect(DateTimePickerDebCred, &QDateEdit::dateChanged, this, [this] {
        if (DM && DM->QPapel.editando()) CarregarDebitoCredito();
    });

    auto *f = new QFormLayout;
    layout->addLayout(f);
    // The supervisor's name is in par and not in supervisor, so the statements are written out
    // with the join. They do not filter on parsit, so an inactive supervisor still shows a name.
    linhaCodigo(f, p, {"Supervisor", "DBEditSupCod", "rcasupparcod", "bbSupervisor", "Listagem de Supervisores", "EditSupDes"}, DBEditSupCod,
                EditSupDes, QStringLiteral("select pardes from supervisor join par on parcod=supparcod where supparcod=:0"),
                QStringLiteral("select parcod as Código,pardes as Descrição from supervisor join par on parcod=supparcod where pardes like :0 "
                               "order by Descrição;"));
    DBEditMargem = rca("DBEditMargem", "rcamargempedido", 10);
    TCompCtrl::Create(DBEditMargem)->SomenteValorDecimal();
    f->addRow(QStringLiteral("Margem do Pedido (%)"), DBEditMargem);
    const TCriadorSQL cr(QStringLiteral("cr"), QStringLiteral("crcod"), QStringLiteral("crdes as descricao"));
    linhaCodigo(f, p, {"Categoria de comissão", "DBEditCRCod", "rcacrcod", "bbCategoria", "Listagem de Categorias", "EditCRDes"}, DBEditCRCod,
                EditCRDes, cr.SQLDescricao, cr.SQLLista);
    const TCriadorSQL lp(QStringLiteral("lp"), QStringLiteral("lpcod"), QStringLiteral("lpdes as descricao"));
    linhaCodigo(f, p, {"Livro", "DBEditLPCod", "rcalpcod", "bbLivro", "Listagem de Livros de Preço", "EditLPDes"}, DBEditLPCod, EditLPDes,
                lp.SQLDescricao, lp.SQLLista);
    // The same case as the supervisor: emp holds the code and par the name.
    linhaCodigo(f, p, {"Empresa", "DBEditEmpCod", "rca_fv_empparcod", "bbEmpresa", "Listagem de Empresas", "EditEmpDes"}, DBEditEmpCod,
                EditEmpDes, QStringLiteral("select pardes from emp join par on parcod=empparcod where empparcod=:0"),
                QStringLiteral("select parcod,pardes from emp join par on parcod=empparcod where pardes like :0 order by pardes"));
    CheckAV = marca(p, "CheckAV", "Usa Força de Vendas");
    vincularPapel(CheckAV, QStringLiteral("rcaav"));
    CheckRoterizacao = marca(p, "CheckRoterizacao", "Usa Roterização");
    vincularPapel(CheckRoterizacao, QStringLiteral("rca_usa_roterizacao"));
    f->addRow(QString(), LinhaControlesRCA({CheckAV, CheckRoterizacao}));
    // The blank item carries an empty QVariant, which keeps "no platform" distinct from the values
    // 1 to 3.
    ComboPlataforma = combo(p, "ComboPlataforma", {{"", QVariant()}, {"Palm OS", 1}, {"Win Mobile", 2}, {"Android", 3}});
    vincularPapel(ComboPlataforma, QStringLiteral("rcaplat"));
    f->addRow(QStringLiteral("Plataforma Utilizada"), ComboPlataforma);
    ComboTipoComissao = combo(p, "ComboTipoComissao", {{"Produto", QStringLiteral("P")}, {"Cobrança", QStringLiteral("C")}});
    vincularPapel(ComboTipoComissao, QStringLiteral("rca_tipo_comissao"));
    f->addRow(QStringLiteral("Tipo de Comissão"), ComboTipoComissao);
    layout->addStretch(1);
}

// Creates the six follow-up tabs from a table and wires their three requests to this form. The
// pages know their type and filter; opening, totalling and output stay here. TitulosResumido and
// TitulosCobranca have no tab of their own.
void TFormRCA::montarAcompanhamento()
{
    const std::pair<TPaginaRCA, const char *> paginas[] = {
        {TPaginaRCA::Carteira, "Carteira de Clientes"}, {TPaginaRCA::TitulosDetalhado, "Títulos em Aberto"},
        {TPaginaRCA::Devolucoes, "Devoluções"},         {TPaginaRCA::Trocas, "Trocas"},
        {TPaginaRCA::Cobranca, "Cobrança Em Carteira"}, {TPaginaRCA::Bonificacoes, "Bonificações"},
    };
    const QDate hoje = DataHoraServidor().date();
    for (const auto &[tipo, titulo] : paginas) {
        auto *p = new TPaginaAcompanhamentoRCA(tipo, *DMRCA, PageControl1);
        // Numbering continues after the two fixed pages. The size is read before the page is
        // appended, so the first one becomes TabSheet3 and the last TabSheet8.
        p->setObjectName(QStringLiteral("TabSheet%1").arg(Paginas.size() + 3));
        p->definirDatas(hoje);
        PageControl1->addTab(p, QString::fromUtf8(titulo));
        Paginas << p;
        // The lambda keeps the page that asked, so one handler serves all six. The wrapper deals
        // with exceptions here, before they can leave the slot.
        connect(p, &TPaginaAcompanhamentoRCA::selecionar, this, [this, p] { ExecutarTratandoExcecao([&] { Selecionar(p); }); });
        connect(p, &TPaginaAcompanhamentoRCA::imprimir, this, [this, p] { ExecutarTratandoExcecao([&] { Imprimir(p); }); });
        connect(p, &TPaginaAcompanhamentoRCA::exportar, this, [this, p] { ExecutarTratandoExcecao([&] { Exportar(p); }); });
    }
}

// ---------------------------------------------------------------- state and record

// The representatives' report window belongs to the reports subsystem: until it is
// registered "Listar" is disabled with the menu's reason instead of failing.
static void ajustarListagemRCA(QWidget *janela)
{
    QToolButton *listar = BotaoBarra(janela, QStringLiteral("tbListagem"));
    // Returns without touching the button when the routine is registered, so its enabled state
    // stays as the toolbar set it.
    if (!listar || LocalizarRotinaRegistrada(QStringLiteral("formrelrca"))) return;
    listar->setEnabled(false);
    listar->setToolTip(MotivoRotinaIndisponivel(QStringLiteral("formrelrca")));
}

void TFormRCA::aoMudarEstado(TEstadoTela estado)
{
    // Applied again at every state change as well as in FormShow, so an unregistered report keeps
    // its button disabled in all states.
    ajustarListagemRCA(this);
    // Browsing leaves the lookup buttons and the date off, so neither can change a record that is
    // not being edited.
    const bool editando = estado == tetInsercao || estado == tetAlteracao;
    for (QToolButton *b : BotoesLista) b->setEnabled(editando);
    DateTimePickerDebCred->setEnabled(editando);
}

// Gives 0 when there is no role record to read. Callers rely on it: aoMudarRegistro skips the date
// field and CalcularDebitoCreditoRCA returns zeros without a query.
int TFormRCA::codigoRCA() const
{
    if (!DM || !DM->QPapel.ativo() || DM->QPapel.vazio()) return 0;
    return DM->QPapel.campo(QStringLiteral("rcaparcod")).inteiro();
}

void TFormRCA::aoMudarRegistro()
{
    if (!DM) return;
    // One query fills all the descriptions, in the order of the columns in kDescricoesRCA.
    // EditSupDes appears twice on purpose, to match the repeated supervisor column.
    CarregarDescricoes(kDescricoesRCA, codigoRCA(), {EditCRDes, EditBanDes, EditSupDes, EditMunDes, EditMunUF, EditLPDes, EditEmpDes, EditSupDes});
    // The code is tested first, so the field is not read from a closed or empty dataset.
    const QDate data = codigoRCA() > 0 ? DM->QPapel.campo(QStringLiteral("rca_d_debcred")).data() : QDate();
    {
        // Without the blocker, setDate would send dateChanged and could start a second calculation
        // while the role is being edited. The block ends before the one deliberate call below.
        const QSignalBlocker bloqueio(DateTimePickerDebCred);
        if (data.isValid() && data.year() > 1500) DateTimePickerDebCred->setDate(data);
    }
    CarregarDebitoCredito();
}

// Refreshes the panel from the server. Only the company, the code and the usage flag go into the
// call; the limit, date and bonus on the screen are not sent.
void TFormRCA::CarregarDebitoCredito()
{
    if (!DM) return;
    // The flag comes from the record in memory, not from the check box. With no open record it
    // stays blank and the code is 0, so the panel shows zeros.
    const QString usa = DM->QPapel.ativo() && !DM->QPapel.vazio() ? DM->QPapel.campo(QStringLiteral("rcausadebcred")).texto() : QString();
    PainelDebCred->Mostrar(CalcularDebitoCreditoRCA(EmpresaAtual, codigoRCA(), usa));
}

// ---------------------------------------------------------------- toolbar

void TFormRCA::tbGravarClick()
{
    if (!exigirDireito(TDireito::Gravar)) return;
    // Outside editing the click ends silently, since there is nothing to save.
    if (!DM || !DM->Editando()) return;
    ExecutarGravacao([this] {
        // Clicking a tool button does not take the focus from an edit, so the last text typed may
        // not have reached its field. It is stored first, and the code is then checked against its
        // lookup before the save.
        if (QWidget *foco = focusWidget()) {
            if (TVinculoCampo *v = VinculoDoControle(foco)) v->gravarNoCampo();
            ValidarCodigoExistente(foco, Provedor());
        }
        // The date edit has no binding, so its value must be copied before Gravar() or the change
        // would be lost. The test avoids writing to a role record that is not in edit mode.
        if (DM->QPapel.editando()) DM->QPapel.campo(QStringLiteral("rca_d_debcred")).definirValor(DateTimePickerDebCred->date());
        controle()->Gravar();
    });
}

void TFormRCA::tbExcluirClick()
{
    if (!exigirDireito(TDireito::Excluir)) return;
    // Deleting needs a loaded record and is ignored during an edit, which has to be saved or
    // cancelled first.
    if (!DM || !DM->PossuiRegistro() || DM->Editando()) return;
    QStringList recusas;
    // The reasons against the deletion are gathered before the base class is involved, with the
    // same error handling as a save.
    ExecutarGravacao([&] { recusas = DM->RecusasExclusao(DM->Codigo()); });
    if (!recusas.isEmpty()) {
        // Every reason gets its own message, so the user learns all the obstacles in one attempt.
        for (const QString &m : recusas) MostrarMensagem(m, tmInformacao);
        return;
    }
    // The deletion itself belongs to the base class; this override only adds the checks before it.
    TFormCRUDParceiro::tbExcluirClick();
}

void TFormRCA::tbBuscarClick()
{
    // A search would move to another record, so it is ignored while there are unsaved changes.
    if (!DM || DM->Editando()) return;
    ExecutarGravacao([this] {
        // Rows whose parsit is "I" are shown in red. The pardes field of the party dataset is
        // passed along as the field of the search.
        PesquisarReabrirDestacando(kBuscaRCA, FonteDados, QStringLiteral("parsit"), {QStringLiteral("I")}, {QColor(Qt::red)},
                                   DM->QPar.localizarCampo(QStringLiteral("pardes")));
    });
}

void TFormRCA::tbListagemClick()
{
    ExecutarGravacao([] {
        // Looked up again at the click instead of trusting the state of the button. This test is
        // also stricter than ajustarListagemRCA, because it requires a factory and not just a
        // registration.
        const RotinaRegistrada *r = LocalizarRotinaRegistrada(QStringLiteral("formrelrca"));
        if (!r || !r->fabrica) throw Excecao(QStringLiteral("Tela não encontrada: formrelrca"));
        AbrirFormulario(r->classe, r->fabrica, r->aposCriar);
    });
}

void TFormRCA::FormShow(QObject *sender)
{
    TFormCRUDParceiro::FormShow(sender);
    ajustarListagemRCA(this);
    const QDate hoje = DataHoraServidor().date();
    // Each time the window is shown, these three pages return to the current date. The others keep
    // the dates they had, so a window left open overnight refreshes only the ones listed here.
    for (TPaginaAcompanhamentoRCA *p : Paginas)
        if (p->pagina() == TPaginaRCA::TitulosDetalhado || p->pagina() == TPaginaRCA::Devolucoes || p->pagina() == TPaginaRCA::Trocas)
            p->definirDatas(hoje);
}

void TFormRCA::FormClose(QObject *sender, TAcaoFechar &acao)
{
    // The base runs first because it may set acao to caNone and keep the window open. In that case
    // the follow-up datasets must stay open too.
    TFormCRUDParceiro::FormClose(sender, acao);
    if (acao != TAcaoFechar::caNone && DMRCA) DMRCA->FecharTodos();
}

void TFormRCA::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    if (tecla == Qt::Key_F1) {
        // Zero tells the caller that the key was used. The return keeps the base class from
        // handling F1 again.
        tecla = 0;
        AbrirTopicoAjuda(TopicoAjuda);
        return;
    }
    TFormCRUDParceiro::FormKeyDown(sender, tecla, shift);
}

// ---------------------------------------------------------------- follow-up pages

TPaginaAcompanhamentoRCA *TFormRCA::Pagina(TPaginaRCA pagina) const
{
    for (TPaginaAcompanhamentoRCA *p : Paginas)
        if (p->pagina() == pagina) return p;
    return nullptr;
}

// Opens the dataset behind a page with the page's filter and then updates its totals. The three
// title types share one opening method. The client portfolio is the only one opened without the
// company.
void TFormRCA::Selecionar(TPaginaAcompanhamentoRCA *p)
{
    const int rca = codigoRCA();
    const TFiltroPaginaRCA f = p->filtro();
    switch (p->pagina()) {
    case TPaginaRCA::Carteira: DMRCA->AbrirCarteira(rca, f); break;
    case TPaginaRCA::TitulosDetalhado:
    case TPaginaRCA::TitulosResumido:
    case TPaginaRCA::TitulosCobranca: DMRCA->AbrirTitulos(EmpresaAtual, rca, f); break;
    case TPaginaRCA::Devolucoes: DMRCA->AbrirDevolucoes(EmpresaAtual, rca, f); break;
    case TPaginaRCA::Trocas: DMRCA->AbrirTrocas(EmpresaAtual, rca, f); break;
    case TPaginaRCA::Cobranca: DMRCA->AbrirCobranca(EmpresaAtual, rca, f); break;
    case TPaginaRCA::Bonificacoes: DMRCA->AbrirBonificacoes(EmpresaAtual, rca, f); break;
    }
    // Must follow the opening, because the totals are added up from the rows just read.
    mostrarTotais(p);
}

// Writes the totals line under the page from the open dataset. Each case names the column to add
// up, since the amount has a different name in each query.
void TFormRCA::mostrarTotais(TPaginaAcompanhamentoRCA *p)
{
    const TDataSet &ds = DMRCA->DataSetPagina(p->pagina());
    switch (p->pagina()) {
    // No column is named because the portfolio shows only how many clients there are.
    case TPaginaRCA::Carteira: p->PainelTotais->setText(TextoPainelCarteiraRCA(TotalizarRCA(ds, QString()).quantidade)); break;
    case TPaginaRCA::TitulosDetalhado:
    case TPaginaRCA::TitulosResumido:
    // Reads QueryTit directly, so the three title views share the same total.
    case TPaginaRCA::TitulosCobranca: p->PainelTotais->setText(TextoPainelTitulosRCA(TotalizarRCA(DMRCA->QueryTit, QStringLiteral("docv")))); break;
    case TPaginaRCA::Devolucoes: p->PainelTotais->setText(TextoPainelTitulosRCA(TotalizarRCA(ds, QStringLiteral("valor")))); break;
    case TPaginaRCA::Cobranca: p->PainelTotais->setText(TextoPainelTitulosRCA(TotalizarRCA(ds, QStringLiteral("creceb_vl")))); break;
    case TPaginaRCA::Trocas:
        // The discount typed on the page takes part in the total. The edit is used without a test,
        // so the pages for exchanges and bonuses must have one; RelatorioPagina does test it.
        p->PainelTotais->setText(TextoPainelFaturamentoRCA(QStringLiteral("Qt.Trocas: "), TotalizarFaturamentoRCA(ds, p->EditPercDesconto->text())));
        break;
    case TPaginaRCA::Bonificacoes:
        p->PainelTotais->setText(
            TextoPainelFaturamentoRCA(QStringLiteral("Qt.Bonificações: "), TotalizarFaturamentoRCA(ds, p->EditPercDesconto->text())));
        break;
    }
}

// Gathers what the printed report needs: rows, totals, discount and heading. It follows
// paginaAtual(), the view in use, whereas Selecionar and mostrarTotais follow pagina().
TRelatorioRCA TFormRCA::RelatorioPagina(TPaginaAcompanhamentoRCA *p)
{
    const TPaginaRCA atual = p->paginaAtual();
    const TDataSet &ds = DMRCA->DataSetPagina(atual);
    // Blank for pages that have no discount edit.
    const QString perc = p->EditPercDesconto ? p->EditPercDesconto->text() : QString();
    TTotaisPaginaRCA totais;
    switch (atual) {
    case TPaginaRCA::Trocas:
    case TPaginaRCA::Bonificacoes: totais = TotalizarFaturamentoRCA(ds, perc); break;
    case TPaginaRCA::TitulosDetalhado:
    case TPaginaRCA::TitulosResumido: totais = TotalizarRCA(ds, QStringLiteral("docv")); break;
    // This view is added up by "valor", while the detailed and summarised views use "docv",
    // because each reads the dataset that DataSetPagina returns for it.
    case TPaginaRCA::TitulosCobranca: totais = TotalizarRCA(ds, QStringLiteral("valor")); break;
    case TPaginaRCA::Devolucoes: totais = TotalizarRCA(ds, QStringLiteral("valor")); break;
    case TPaginaRCA::Cobranca: totais = TotalizarRCA(ds, QStringLiteral("creceb_vl")); break;
    case TPaginaRCA::Carteira: totais = TotalizarRCA(ds, QString()); break;
    }
    // The last argument is always the total of QueryTit, whatever the page, so a report can show
    // the titles beside its own totals.
    TRelatorioRCA r = MontarRelatorioRCA(atual, ds, totais, perc, TotalizarRCA(DMRCA->QueryTit, QStringLiteral("docv")));
    // Joins area code and number with a space: "41" and "9000" give "41 9000". When one part is
    // blank, the trim in the heading call removes the stray space.
    const QString celular = DM->QPar.ativo() && !DM->QPar.vazio()
                                ? DM->QPar.campo(QStringLiteral("pardddcel")).texto().trimmed() + u' ' + DM->QPar.campo(QStringLiteral("parcel")).texto().trimmed()
                                : QString();
    DefinirCabecalhoRelatorioRCA(r, DataRelatorioRCA(EmpresaAtual, DataHoraServidor().date()), DBEditParDes->text(),
                                 QString::number(codigoRCA()), celular.trimmed());
    return r;
}

void TFormRCA::Imprimir(TPaginaAcompanhamentoRCA *p)
{
    const TDataSet &ds = DMRCA->DataSetPagina(p->paginaAtual());
    // Covers both a page that was not selected yet (closed dataset) and a selection without rows,
    // so the preview does not open on nothing.
    if (!ds.ativo() || ds.vazio()) {
        MostrarMensagem(QStringLiteral("Não há o que ser Impresso"), tmInformacao);
        return;
    }
    VisualizarRelatorioRCA(RelatorioPagina(p), this);
}

void TFormRCA::Exportar(TPaginaAcompanhamentoRCA *p)
{
    // A blank name is taken as the sign that no representative is loaded.
    if (DBEditParDes->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Selecione o RCA e depois clique em exportar novamente."), tmInformacao);
        return;
    }
    const TPaginaRCA atual = p->paginaAtual();
    const QString nome = NomeExportacaoRCA(atual);
    // A view without an export name has no export, and the click ends without a message.
    if (nome.isEmpty()) return;
    // Wraps the dataset without leaving this method: it is a local object and has to live until
    // ExportarDados returns. The file name is proposed inside the folder given by
    // PastaAreaTrabalho().
    TFonteDataSet fonte(DMRCA->DataSetPagina(atual));
    ExportarDados(fonte, PastaAreaTrabalho() + u'/' + nome);
}
