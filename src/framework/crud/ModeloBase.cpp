#include "framework/crud/ModeloBase.h"

#include "framework/data/CamposObrigatorios.h"
#include "framework/data/FonteDados.h"
#include "framework/data/GravacaoRegistro.h"

#include <cxxabi.h>
#include <cstdlib>
#include <typeinfo>

namespace {
// The class name of a model as written in the code, without namespaces.
QString nomeClasse(const std::type_info &tipo)
{
    int estado = 0;
    char *nome = abi::__cxa_demangle(tipo.name(), nullptr, nullptr, &estado);
    QString r = QString::fromLatin1(estado == 0 && nome ? nome : tipo.name());
    std::free(nome);
    const int i = r.lastIndexOf(QLatin1String("::"));
    return i >= 0 ? r.mid(i + 2) : r;
}
} // namespace

ModeloBase::ModeloBase(TFonteDados *fonte) : FonteDados(fonte), DataSet(fonte ? fonte->dataSet() : nullptr) {}

ModeloBase::~ModeloBase() = default;

void ModeloBase::preparar()
{
    Inicializar();
    if (NomeTabela.isEmpty()) {
        const QString classe = nomeClasse(typeid(*this));
        NomeTabela = classe.startsWith(QLatin1String("Modelo")) ? classe.mid(6) : classe;
    }
    if (NomeSequencia.isEmpty()) NomeSequencia = QStringLiteral("seq_") + NomeTabela;
}

QStringList ModeloBase::ExtrairMensagens() { return std::exchange(Mensagens, QStringList()); }

bool ModeloBase::ValidarObrigatorios()
{
    Mensagens.clear();
    if (DataSet) Mensagens = MensagensCamposObrigatorios(*DataSet);
    return Mensagens.isEmpty();
}

void ModeloBase::GerarChave()
{
    if (DataSet) GerarChaveSequencia(DataSet->localizarCampo(CampoChave), NomeSequencia);
}

bool ModeloBase::Salvar()
{
    if (!ValidarObrigatorios()) return false;
    GerarChave();
    if (!DataSet) return false;
    DataSet->gravar();
    return true;
}
