#pragma once
// The windows of quantity discounts, promotions, gift campaigns, customers' special plans
// and the repricing of open orders, registered by menu key.
void RegistrarRotinasPromocoes();
