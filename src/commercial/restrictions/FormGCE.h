#pragma once
// "Manutenção de Gerentes de Categorias" (menu key formgce): per company, the employee who
// manages a product category (gce), with the category's expected sales days and margin. One
// category has at most one manager per company: refused before the save, and by the
// database's unique index when another station saved one meanwhile, with the same message.
// There is no delete here; the employee register refuses to delete a manager.
#include "framework/forms/InstanciaJanela.h"
#include "registers/parties/simple/FormCadastroSimples.h"

inline const QString kMensagemCategoriaComGerente = QStringLiteral("Categoria já possui gerente cadastrado.");

TDefinicaoCadastro DefinicaoGerentesCategorias();

class ModeloGCE : public ModeloCadastroSimples {
public:
    using ModeloCadastroSimples::ModeloCadastroSimples;
    // the current company; the focus goes to the manager
    void AoNovoRegistro(TDataSet &ds) override;
    // the keys are typed, never numbered
    void GerarChave() override {}
};

class TFormGCE;
inline TFormGCE *FormGCE = nullptr;

class TFormGCE : public TFormCadastroSimples {
    Q_OBJECT
public:
    explicit TFormGCE(QWidget *pai = nullptr);
    void tbExcluirClick() override {}   // no delete in this register (Delete key included)

private:
    TInstanciaJanela<TFormGCE> m_instancia{FormGCE, this};
};
