#pragma once
// "Lançamento de Serviços": fleet services registered per company (servico), open ("LA")
// from their registration. In a company at most one service of a type is open: the model
// refuses a second one before the save, and the database's partial unique index refuses one
// saved meanwhile by another station, with the same message.
#include "framework/forms/InstanciaJanela.h"
#include "registers/parties/simple/FormCadastroSimples.h"

inline const QString kMensagemServicoEmAberto =
    QStringLiteral("Já existe um serviço lançado com esse tipo que ainda não foi realizado, é necessário primeiro realizar o serviço que está em aberto.");

TDefinicaoCadastro DefinicaoServico();

class ModeloServico : public ModeloCadastroSimples {
public:
    using ModeloCadastroSimples::ModeloCadastroSimples;
    // the company, "LA" and the server's date and time
    void AoNovoRegistro(TDataSet &ds) override;
    // the open-service rule, then the author and the note of the registration
    void AntesGravar(TDataSet &ds) override;
};

class TFormServico;
inline TFormServico *FormServico = nullptr;

class TFormServico : public TFormCadastroSimples {
    Q_OBJECT
public:
    explicit TFormServico(QWidget *pai = nullptr);

private:
    TInstanciaJanela<TFormServico> m_instancia{FormServico, this};
};
