#include "registers/parties/party/FormCRUDParceiro.h"

#include "framework/core/Aplicacao.h"
#include "framework/forms/Mensagem.h"
#include "framework/data/FonteDados.h"
#include "framework/crud/PainelCadastro.h"
#include "framework/crud/TratamentoGravacao.h"
#include "framework/text/TratamentoTexto.h"
#include "framework/input/VinculoCampo.h"
#include "registers/parties/party/ControleParceiro.h"
#include "registers/parties/party/FormConsultaCNPJReceita2.h"

#include <QLineEdit>

TFormCRUDParceiroBase::TFormCRUDParceiroBase(const QString &chaveMenu, QWidget *pai) : TFormCRUD(chaveMenu, pai) {}

TFonteDados *TFormCRUDParceiroBase::CriarDataSource()
{
    m_modulo = CriarModulo();
    return &m_modulo->DsPar;
}

std::unique_ptr<TControleCRUD> TFormCRUDParceiroBase::CriarControle()
{
    TFormCRUD::CriarControle();   // makes the module; the window follows its party data source
    return std::make_unique<TControleParceiro>(m_modulo);
}

void TFormCRUDParceiroBase::FormCreate(QObject *sender)
{
    TFormCRUD::FormCreate(sender);
    for (const auto &[controle, campo] : m_vinculosPapel)
        if (controle) VincularCampo(controle, &m_modulo->DsPapel, campo);
    auto anterior = FonteDados->aoMudarEstado;
    FonteDados->aoMudarEstado = [this, anterior](TFonteDados &f) {
        if (anterior) anterior(f);
        aplicarBloqueioDocumento();
    };
}

void TFormCRUDParceiroBase::aplicarBloqueioDocumento()
{
    if (!DBEditParCNPJCPF) return;
    if (TVinculoCampo *v = VinculoDoControle(DBEditParCNPJCPF)) v->definirSomenteLeitura(m_modulo->DocumentoBloqueado());
}

QLineEdit *TFormCRUDParceiroBase::adicionarCampoPapel(const QString &nome, const QString &rotulo, const QString &campo, int maximo,
                                                      const QList<QWidget *> &extras)
{
    auto *edit = new QLineEdit(Painel);
    edit->setObjectName(nome);
    if (maximo > 0) edit->setMaxLength(maximo);
    vincularPapel(edit, campo);
    Painel->adicionarLinha(rotulo, QList<QWidget *>{edit} + extras);
    return edit;
}

QWidget *TFormCRUDParceiroBase::vincularPapel(QWidget *controle, const QString &campo)
{
    m_vinculosPapel.emplace_back(controle, campo);
    if (m_modulo) VincularCampo(controle, &m_modulo->DsPapel, campo);
    return controle;
}

void TFormCRUDParceiroBase::tbExcluirClick()
{
    if (!exigirDireito(TDireito::Excluir)) return;
    if (!m_modulo || !m_modulo->PossuiRegistro() || m_modulo->Editando()) return;
    ExecutarGravacao([this] {
        m_modulo->VerificarExclusao();
        const QString nome = m_modulo->QPar.campo(QStringLiteral("pardes")).texto();
        const QString texto = QStringLiteral("tem certeza que deseja excluir ") + m_modulo->Papel.nome + QStringLiteral("\r\n\"") + nome +
                              QStringLiteral("\"?");
        if (MostrarMensagem(texto, tmExclusao) == mrYes) m_modulo->ExcluirPapel();
    });
}

void TFormCRUDParceiroBase::ConsultarReceitaParceiro(const std::function<void()> &aposImportar)
{
    if (!m_modulo || !m_modulo->Editando() || !DBEditParCNPJCPF) return;
    if (TVinculoCampo *v = VinculoDoControle(DBEditParCNPJCPF)) v->gravarNoCampo();
    const QString documento = m_modulo->QPar.campo(QStringLiteral("parcnpjcpf")).texto();
    if (ContemLetras(documento)) {
        MostrarMensagem(QStringLiteral("Consulta na Receita Federal nao suporta CNPJ alfanumerico."), tmInformacao);
        return;
    }
    TFormConsultaCNPJReceita2 dialogo(this);
    dialogo.definirCNPJ(ApenasNumeros(documento));
    dialogo.exec();
    if (dialogo.Importar) {
        ExecutarTratandoExcecao([&] {
            m_modulo->ImportarDadosReceita(dialogo.Dados());
            if (aposImportar) aposImportar();
        });
    }
    DBEditParCNPJCPF->setFocus();
}
