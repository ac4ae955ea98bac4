#pragma once
// An observer of a data module's dataset events; the module tells it only when one is set.
class TDataModuleBase;

class IObservadorDataModule {
public:
    virtual ~IObservadorDataModule() = default;
    virtual void MudouEstado(TDataModuleBase &) {}
    virtual void AposCancelar(TDataModuleBase &) {}
    virtual void AposExcluir(TDataModuleBase &) {}
    virtual void AposEditar(TDataModuleBase &) {}
    virtual void AposGravar(TDataModuleBase &) {}   // after a post and after a save
    virtual void AposRolar(TDataModuleBase &) {}
    virtual void AntesExcluir(TDataModuleBase &) {}
    virtual void AntesGravar(TDataModuleBase &) {}
};
