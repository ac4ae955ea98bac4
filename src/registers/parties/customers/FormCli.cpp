/*
 * Builds the customer registration window and reacts to its record and state changes. The
 * constructor creates the pages first and attaches the state and record handlers last; from then
 * on aoMudarEstado decides what can be edited, and aoMudarRegistro fills the descriptions, combos
 * and panels of the current customer. Reading, checking and deleting data is left to DM, which can
 * be null, so the methods test it before use. Deletion and the CEP lookup turn refusals into
 * messages, and the lookup's answer is applied in a callback.
 */
#include "registers/parties/customers/FormCli.h"

#include "framework/forms/PaginaRolavel.h"
#include "framework/core/Aplicacao.h"
#include "framework/input/CompCtrl.h"
#include "framework/search/ControlesCodigo.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/Descricoes.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/core/Excecao.h"
#include "framework/data/FormatoCampo.h"
#include "framework/forms/Mensagem.h"
#include "framework/crud/PainelCadastro.h"
#include "framework/search/PesquisarReabrir.h"
#include "framework/crud/TratamentoGravacao.h"
#include "framework/text/TratamentoTexto.h"
#include "framework/input/VinculoCampo.h"
#include "registers/parties/party/ConsultaCEP.h"
#include "registers/parties/customers/FichaCliente.h"
#include "registers/parties/customers/FormCliControles.h"
#include "registers/parties/party/FormConsultaCNPJReceita2.h"
#include "registers/parties/geography/Municipios.h"
#include "registers/parties/customers/PaginaConsultaCliente.h"
#include "registers/parties/customers/PaginaRelacaoCli.h"
#include "shell/DespachoRotinas.h"
#include "shell/MenuClassico.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The alias Status must match the column name tbBuscarClick gives for the red highlight. The left
// join keeps customers without a municipality in the list.
const QString kBusca = QStringLiteral(
    "select cliparcod, cast(clibloq as varchar(1)) as Bloqueado, cast(parsit as varchar(1)) as Status, "
    "parcnpjcpf as CNPJCPF, pardes as Descrição,parfan as Fantasia,mundes as Municipio,cliruaent as Logradouro,"
    "clibaient as Bairro, munufsigla as UF from cli join par on cliparcod=parcod left join mun on "
    "climuncodent=muncod where pardes like :0 order by pardes");
} // namespace

TFormCli::TFormCli(QWidget *pai) : TFormCRUDParceiro(QStringLiteral("formcli"), pai)
{
    setObjectName(QStringLiteral("FormCli"));
    setWindowTitle(QStringLiteral("Cadastro de Clientes"));
    definirTitulo(QStringLiteral("CADASTRO DE CLIENTES [v26.08.17.01]"));
    definirTopicoAjuda(TopicoAjuda);
    // the customer's toolbar has no print, listing, copy or help button of the register base
    for (const char *b : {"tbImprimir", "tbListagem", "tbCopiar", "tbAjuda"}) MostrarBotaoBarra(this, QString::fromLatin1(b), false);

    DBEditParDes = Painel->adicionarCampo(QStringLiteral("DBEditParDes"), QStringLiteral("Razão Social / Nome"), QStringLiteral("pardes"), 80);
    DBEditParFan = Painel->adicionarCampo(QStringLiteral("DBEditParFan"), QStringLiteral("Fantasia"), QStringLiteral("parfan"), 80);
    TCompCtrl::Create(DBEditParDes)->MaiusculasSemAcento();
    TCompCtrl::Create(DBEditParFan)->MaiusculasSemAcento();
    PageControl = new QTabWidget(Painel);
    PageControl->setObjectName(QStringLiteral("PageControl1"));
    static_cast<QVBoxLayout *>(Painel->layout())->insertWidget(Painel->layout()->count() - 1, PageControl, 1);
    // the pages scroll: the window fits a laptop screen
    auto pagina = [this](const char *titulo) { return AdicionarPaginaRolavel(PageControl, new QWidget, QString::fromUtf8(titulo)); };
    montarPaginaCliente(pagina("Cliente"));
    montarPaginaEnderecos(pagina("Endereços"));
    pagina("Outros Endereços");
    montarPaginaCarteira(pagina("Dados da Carteira"));
    montarPaginaGerencial(pagina("Dados Gerenciais"));
    pagina("Sócios");
    pagina("Referências");
    // The page gets a function and not a value, since DM and the editing state change during the
    // life of the window.
    PaginaConsulta = new TPaginaConsultaCliente([this] { return DM && DM->Editando(); }, PageControl);
    PageControl->addTab(PaginaConsulta, QStringLiteral("Consulta"));
    PaginaConsulta->PageControlConsulta->addTab(new TPaginaRelacaoCli(PaginaConsulta->PageControlConsulta), QStringLiteral("Relação"));
    InstalarFichaCliente(this);

    // Needs the pages built, because it searches them for edits. m_usaAnimais is then read before
    // AtualizarPaineisMatriz, which depends on it.
    ligarAvisoDuplicado();
    m_usaAnimais = TDMCli::UsaNumeroAnimais();
    AtualizarPaineisMatriz();
    // Attached once the pages exist, since both handlers touch controls spread over them.
    EstadoCRUD1->aoMudarDeEstado = [this](TEstadoTela e) { aoMudarEstado(e); };
    EstadoCRUD1->aoMudarDeRegistro = [this](TDataSet &) { aoMudarRegistro(); };
}

// ---------------------------------------------------------------- building blocks of the pages

QLineEdit *TFormCli::criarEditCliente(QWidget *dono, const QString &nome, const QString &campo, int maximo)
{
    // Binds to the customer's row, while criarEditParceiro binds through Painel, so the caller
    // picks the method by the table that owns the column. With maximo 0 the edit keeps Qt's own
    // length limit.
    auto *e = new QLineEdit(dono);
    e->setObjectName(nome);
    if (maximo > 0) e->setMaxLength(maximo);
    vincularPapel(e, campo);
    return e;
}

QLineEdit *TFormCli::criarEditParceiro(QWidget *dono, const QString &nome, const QString &campo, int maximo)
{
    auto *e = new QLineEdit(dono);
    e->setObjectName(nome);
    if (maximo > 0) e->setMaxLength(maximo);
    Painel->vincular(e, campo);
    return e;
}

TFormCli::TLinhaCodigo TFormCli::criarLinhaCodigo(QWidget *dono, const QString &nome, const QString &campo, bool doParceiro,
                                                  const TSQLLookupCliente &sql, const QStringList &descricoes, const QString &chaveIncluir)
{
    TLinhaCodigo l;
    // "DBEditCliLocCod": list button "bbLoc", "+" button "bbIncluirLoc"
    QString base = nome.startsWith(QLatin1String("DBEdit")) ? nome.mid(6) : nome;
    // Prefix and suffix go only if present: "DBEditParMunCod" is cut to "Mun" and gives "bbMun",
    // while "DBEditCliMunEnt" is cut to "MunEnt" and gives "bbMunEnt".
    if (base.startsWith(QLatin1String("Par")) || base.startsWith(QLatin1String("Cli"))) base = base.mid(3);
    if (base.endsWith(QLatin1String("Cod"))) base.chop(3);
    // Nine digits at most, so a code typed here still fits a 32-bit int.
    l.codigo = doParceiro ? criarEditParceiro(dono, nome, campo, 9) : criarEditCliente(dono, nome, campo, 9);
    l.lista = CriarBotaoLista(dono, QStringLiteral("bb") + base);
    l.lista->setToolTip(QStringLiteral("Listagem"));
    QList<QWidget *> widgets{l.codigo, l.lista};
    for (const QString &d : descricoes) {
        l.descricoes << CriarEditDescricao(dono, d);
        widgets << l.descricoes.last();
    }
    if (!chaveIncluir.isEmpty()) {
        const QString chave = chaveIncluir;
        l.incluir = new QToolButton(dono);
        l.incluir->setObjectName(QStringLiteral("bbIncluir") + l.lista->objectName().mid(2));
        l.incluir->setText(QStringLiteral("+"));
        l.incluir->setToolTip(QStringLiteral("Incluir"));
        l.incluir->setFocusPolicy(Qt::NoFocus);
        l.incluir->setEnabled(false);
        // The key is captured by value because the click comes after this method has returned. A
        // routine that does not open gives its reason in a message.
        connect(l.incluir, &QToolButton::clicked, this, [chave] {
            ExecutarTratandoExcecao([&chave] {
                if (!AbrirRotinaPorChave(chave)) MostrarMensagem(MotivoRotinaIndisponivel(chave), tmInformacao);
            });
        });
        BotoesIncluir << l.incluir;
        widgets << l.incluir;
    }
    QList<QWidget *> descricoesLookup;
    for (QLineEdit *d : l.descricoes) descricoesLookup << d;
    // the lookup takes the keys (a blank opens the list, only digits go in); the edit keeps the
    // highlight of the other edits
    l.lookup = VincularLookupCodigo(l.codigo, l.lista, sql.descricao, sql.lista, descricoesLookup);
    l.lookup->SomenteNumeros = true;
    TCompCtrl::Create(l.codigo);
    l.linha = new QWidget(dono);
    auto *h = new QHBoxLayout(l.linha);
    h->setContentsMargins(0, 0, 0, 0);
    for (QWidget *w : widgets) {
        w->setParent(l.linha);
        // The code is tested first because it is a QLineEdit too: it gets stretch 0, the
        // descriptions get 1 and share the spare width, and the buttons get 0.
        h->addWidget(w, w == l.codigo ? 0 : qobject_cast<QLineEdit *>(w) ? 1 : 0);
    }
    l.codigo->setMaximumWidth(90);
    return l;
}

void TFormCli::ligarAvisoDuplicado()
{
    // leaving the document, the registrations or any other typed field of the pages; bound
    // after the lookups, which take an edit's exit only when nothing else listens to it
    for (QWidget *pagina : m_paginasCliente)
        for (QLineEdit *e : pagina->findChildren<QLineEdit *>()) {
            // Edits without a focus policy are not typed in, so they are skipped. The search runs
            // once, so an edit added to a page later would not be watched.
            if (e->focusPolicy() == Qt::NoFocus) continue;
            connect(e, &QLineEdit::editingFinished, this, [this] { VerificarClienteDuplicado(); });
        }
}

// ---------------------------------------------------------------- state and record

void TFormCli::aoMudarEstado(TEstadoTela estado)
{
    const bool editando = estado == tetInsercao || estado == tetAlteracao;
    const bool gerencial = DM && DM->PodeAlterarDadosGerenciais;
    for (QToolButton *b : BotoesLista) b->setEnabled(editando);
    for (QToolButton *b : BotoesIncluir) b->setEnabled(editando);
    for (QToolButton *b : BotoesListaGerenciais) b->setEnabled(editando && gerencial);
    for (QWidget *w : {static_cast<QWidget *>(bbConsultarCNPJ), static_cast<QWidget *>(ComboRepetir), static_cast<QWidget *>(CheckTodos),
                       static_cast<QWidget *>(ComboStatus), static_cast<QWidget *>(ComboVisita)})
        w->setEnabled(editando);
    // bound controls stay enabled and become read-only (the customer's bindings are made
    // after the first state is shown)
    for (QWidget *w : ControlesGerenciais) {
        // With a binding, the managerial right alone decides read-only and the control stays
        // enabled. Without one there is nothing to make read-only, so the control is enabled only
        // while editing with that right.
        TVinculoCampo *v = VinculoDoControle(w);
        if (v) v->definirSomenteLeitura(!gerencial);
        w->setEnabled(v || (editando && gerencial));
    }
    ComboSituacao->setEnabled(editando && gerencial);
    // Runs after the managerial loop, so a bound control present in both lists ends up read-only
    // whatever the right.
    for (QWidget *w : ControlesSomenteLeitura)
        if (TVinculoCampo *v = VinculoDoControle(w)) v->definirSomenteLeitura(true);
    if (DM) {
        // a new customer starts with "Não Repetir"
        QSignalBlocker bloqueio(ComboRepetir);
        // The enum value serves as the combo index, so the items of ComboRepetir must stay in the
        // order of TRepeticaoEndereco. Signals are blocked so that showing the state is not taken
        // for a user's choice.
        ComboRepetir->setCurrentIndex(int(DM->Repeticao));
    }
    atualizarResponsavelAbastecimento();
}

void TFormCli::aoMudarRegistro()
{
    if (!DM) return;
    // The last warning belonged to the previous record; kept, it would silence the same text on
    // this one.
    m_ultimoAvisoDuplicado.clear();
    const int codigo = DM->Codigo();
    // The edits are tied to the described columns by position alone, so a change in the columns of
    // DescricoesCliente needs the same change in this list.
    CarregarDescricoes(LookupsCliente::DescricoesCliente(), codigo,
                       {EditMatrizDes, EditRADes, EditLocDes, EditPromDes, EditLpDes, EditLpUF, EditRCADes, EditGrupoDes, EditPlanoDes,
                        EditBenefDes, EditMunDes, EditMunUF, EditMunEntDes, EditMunEntUF, EditMunCobDes, EditMunCobUF, EditPaisDes,
                        EditRespAbasDes, EditOpNFDes, EditAreaVendaDes, EditCartDes});
    const bool comCliente = DM->QPapel.ativo() && !DM->QPapel.vazio();
    const QString copia = comCliente ? DM->QPapel.campo(QStringLiteral("clicopiaendereco")).texto() : QString();
    // "E" gives 1, "C" gives 2 and "T" gives 3; an empty or different value gives 0. The same
    // number is both the combo index and the TRepeticaoEndereco value.
    const int indice = copia == QLatin1String("E") ? 1 : copia == QLatin1String("C") ? 2 : copia == QLatin1String("T") ? 3 : 0;
    {
        QSignalBlocker bloqueio(ComboRepetir);
        ComboRepetir->setCurrentIndex(indice);
    }
    // During an edit DM keeps the choice already made there; otherwise it follows the stored one.
    if (!DM->Editando()) DM->Repeticao = TRepeticaoEndereco(indice);
    PaginaConsulta->AtualizarCliente(codigo);
    {
        QSignalBlocker bloqueio(CheckTodos);
        // Stays true only if every visit column holds "S"; a single other value clears it.
        // comCliente is tested first so that no field is read without a row.
        bool todos = comCliente;
        for (const QString &c : TDMCli::ColunasVisita())
            if (!comCliente || DM->QPapel.campo(c).texto() != QLatin1String("S")) todos = false;
        CheckTodos->setChecked(todos);
    }
    AtualizarPaineisMatriz();
    atualizarResponsavelAbastecimento();
    atualizarLimiteDisponivel();
}

void TFormCli::AtualizarPaineisMatriz()
{
    // A dataset being edited counts as having a customer even if vazio is true, so a new customer
    // can show the panel before its row is posted.
    const bool comCliente = DM && DM->QPapel.ativo() && (DM->QPapel.editando() || !DM->QPapel.vazio());
    const bool filial = comCliente && DM->QPapel.campo(QStringLiteral("clista")).texto() == QLatin1String("F");
    PanelMatriz->setVisible(filial);
    PanelAnimais->setVisible(m_usaAnimais);
    PanelMatrizAnimais->setVisible(filial || m_usaAnimais);
}

void TFormCli::atualizarResponsavelAbastecimento()
{
    const bool editando = DM && DM->Editando() && DM->QPapel.ativo();
    // Only the value 2 in clirespabas opens the controls below. editando comes first because it
    // also guarantees an active QPapel before the field is read.
    const bool funcionario = editando && !DM->QPapel.campo(QStringLiteral("clirespabas")).nulo() &&
                             DM->QPapel.campo(QStringLiteral("clirespabas")).inteiro() == 2;
    ComboRespAbas->setEnabled(editando);
    for (QWidget *w : {static_cast<QWidget *>(DBEditCliRespAbasFun), static_cast<QWidget *>(bbRespAbas),
                       static_cast<QWidget *>(EditRespAbasDes), static_cast<QWidget *>(LabelRespAbasFun)})
        w->setEnabled(funcionario);
}

void TFormCli::atualizarLimiteDisponivel()
{
    // Stays empty without a record or when the calculation fails, so the edit does not go on
    // showing the previous customer's limit.
    QString texto;
    if (DM && DM->PossuiRegistro()) {
        try {
            texto = FormatarNumero(QStringLiteral("#,##0.00"), DM->LimiteDisponivel());
        } catch (const Excecao &e) {
            TratarExcecaoAplicacao(e);
        }
    }
    EditLimDisponivel->setText(texto);
}

void TFormCli::descreverMunicipio(TEnderecoCliente qual)
{
    QLineEdit *codigo = qual == TEnderecoCliente::Comercial ? DBEditParMunCod : qual == TEnderecoCliente::Entrega ? DBEditCliMunEnt : DBEditCliMunCob;
    // Brings the field's new value into the edit first, because the description below is looked up
    // by the text of the edit.
    if (TVinculoCampo *v = VinculoDoControle(codigo)) v->carregar();
    // the code came from the service or the repeat, not from typing: describe it without
    // offering the list
    const QList<QWidget *> descricoes = qual == TEnderecoCliente::Comercial ? QList<QWidget *>{EditMunDes, EditMunUF}
                                        : qual == TEnderecoCliente::Entrega ? QList<QWidget *>{EditMunEntDes, EditMunEntUF}
                                                                             : QList<QWidget *>{EditMunCobDes, EditMunCobUF};
    CarregarDescricoes(LookupsCliente::Municipio().descricao, codigo->text().trimmed(), descricoes);
}

// ---------------------------------------------------------------- actions

void TFormCli::FormShow(QObject *sender)
{
    TFormCRUDParceiro::FormShow(sender);
    // If reading one of these settings fails, the error is handled here and the window still goes
    // to its first page.
    ExecutarTratandoExcecao([this] {
        GroupAbastecimento->setVisible(TDMCli::UsaAbastecimento());
        const bool importacao = TDMCli::UsaCodigoImportacao();
        DBEditCliCodCliImpor->setVisible(importacao);
        LabelCodCliImpor->setVisible(importacao);
    });
    PageControl->setCurrentIndex(0);
}

void TFormCli::tbBuscarClick()
{
    ExecutarGravacao([this] {
        // inactive customers in red
        PesquisarReabrirDestacando(kBusca,
            FonteDados, QStringLiteral("Status"), {QStringLiteral("I")}, {QColor(Qt::red)},
            DM ? DM->QPar.localizarCampo(QStringLiteral("parcnpjcpf")) : nullptr);
    });
}

void TFormCli::VerificarClienteDuplicado()
{
    if (!DM || !DM->Editando()) return;
    // the edit left has already written its text
    QString aviso;
    try {
        aviso = DM->AvisoClienteDuplicado();
    } catch (const std::exception &e) {
        // A failed check counts as no answer: the last warning stays as it was and the focus is
        // not moved.
        TratarExcecaoAplicacao(e);
        return;
    }
    // once for a pair of document and registration: the focus coming back must not repeat it
    if (aviso.isEmpty()) m_ultimoAvisoDuplicado.clear();
    if (aviso.isEmpty() || aviso == m_ultimoAvisoDuplicado) return;
    // Stored before the message opens, since the message takes the focus and the edit may emit
    // editingFinished again. A warning is thus shown once; correcting the document clears it, and
    // typing the duplicate again warns again.
    m_ultimoAvisoDuplicado = aviso;
    MostrarMensagem(aviso, tmAdvertencia);
    DBEditParIERG->setFocus();
}

void TFormCli::tbExcluirClick()
{
    if (!exigirDireito(TDireito::Excluir)) return;
    if (!DM || !DM->PossuiRegistro() || DM->Editando()) return;
    try {
        // Raises with the reason when the customer cannot be deleted. It comes before the question
        // so that nobody confirms a deletion that would be refused.
        DM->VerificarExclusao();
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmInformacao);
        return;
    }
    const QString texto = QStringLiteral("tem certeza que deseja excluir o Cliente\r\n\"") + DM->QPar.campo(QStringLiteral("pardes")).texto() +
                          QStringLiteral("\"?");
    if (MostrarMensagem(texto, tmExclusao) != mrYes) return;
    ExecutarGravacao([this] { DM->ExcluirPapel(); });
}

void TFormCli::FormClose(QObject *sender, TAcaoFechar &acao)
{
    TFormCRUDParceiro::FormClose(sender, acao);
    // The base class may set the action to caNone, which keeps the window open; the edit must then
    // stay held, so it is released only on a real close.
    if (acao != TAcaoFechar::caNone && DM) ExecutarTratandoExcecao([this] { DM->LiberarEdicao(); });
}

void TFormCli::ConsultarCEPEndereco(TEnderecoCliente qual)
{
    if (!DM) return;
    QLineEdit *edit = qual == TEnderecoCliente::Comercial ? DBEditParCEP : qual == TEnderecoCliente::Entrega ? DBEditCliCEPEnt : DBEditCliCEPCob;
    try {
        // DeveConsultarCEP gets no text and judges by the record, so the CEP just typed has to
        // reach the field first.
        if (TVinculoCampo *v = VinculoDoControle(edit)) v->gravarNoCampo();
        if (!DM->DeveConsultarCEP(qual)) return;
        ConsultarCEP(edit->text(), this, [this, qual](const TResultadoCEP &r) {
            if (!r.ok) {
                MostrarMensagem(r.mensagem, tmAdvertencia);
                emit consultaCEPConcluida(false);
                return;
            }
            // The address is read when the answer arrives and not when the request was made, so
            // what was typed meanwhile is the base. Editing may also have ended by then, and the
            // answer is then not applied.
            TEnderecoDigitado endereco = DM->Endereco(qual);
            const bool aplicada = DM->Editando() && AplicarConsultaCEP(r, endereco, qual == TEnderecoCliente::Comercial);
            if (aplicada) {
                ExecutarTratandoExcecao([&] {
                    // The service identifies the municipality by IBGE code, name and state, so
                    // these are translated into the register's own code before the address is
                    // stored. The description comes last because it reloads the edit from the
                    // field.
                    endereco.muncod = MunicipioPorIBGE(r.endereco.IBGE, r.endereco.Localidade, r.endereco.UF);
                    DM->DefinirEndereco(qual, endereco);
                    descreverMunicipio(qual);
                });
            }
            emit consultaCEPConcluida(aplicada);
        });
    } catch (const Excecao &e) {
        // Reached when writing the field, the check or the start of the request raises; false
        // tells listeners that nothing was filled in.
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        emit consultaCEPConcluida(false);
    }
}

void TFormCli::ConsultarCNPJReceita()
{
    // Only the commercial municipality is described again by the callback; the delivery and
    // billing ones are left as they are.
    ConsultarReceitaParceiro([this] { descreverMunicipio(TEnderecoCliente::Comercial); });
}
